<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Compass</name>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
</context>
<context>
    <name>DeepSky</name>
    <message>
        <source>double star</source>
        <translation>étoile double</translation>
    </message>
    <message>
        <source>elliptical galaxy</source>
        <translation>galaxie elliptique</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>amas globulaire</translation>
    </message>
    <message>
        <source>irregular galaxy</source>
        <translation>galaxie irrégulière</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>nébuleuse</translation>
    </message>
    <message>
        <source>open cluster</source>
        <translation>amas ouvert</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>nébuleuse planétaire</translation>
    </message>
    <message>
        <source>reflection nebula</source>
        <translation>nébuleuse par réflexion</translation>
    </message>
    <message>
        <source>spiral galaxy</source>
        <translation>galaxie spirale</translation>
    </message>
    <message>
        <source>star cloud</source>
        <translation>nuage d&apos;étoiles</translation>
    </message>
    <message>
        <source>supernova remnant</source>
        <translation>rémanent de supernova</translation>
    </message>
</context>
<context>
    <name>DeepSkyName</name>
    <message>
        <source>30 Dor Cluster</source>
        <translation>Amas de 30 Doradus</translation>
    </message>
    <message>
        <source>47 Tuc Cluster</source>
        <translation>47 Tuc Cluster</translation>
    </message>
    <message>
        <source>47 Tucanae</source>
        <translation>47 Tucanae</translation>
    </message>
    <message>
        <source>Alnilam</source>
        <translation>Alnilam</translation>
    </message>
    <message>
        <source>Amas de l&apos;Ecu de Sobieski</source>
        <translation>Amas de l&apos;Écu de Sobieski</translation>
    </message>
    <message>
        <source>Andromeda</source>
        <translation>Galaxie d&apos;Andromède</translation>
    </message>
    <message>
        <source>Andromeda Galaxy</source>
        <translation>Galaxie d&apos;Andromède</translation>
    </message>
    <message>
        <source>Antennae Galaxies</source>
        <translation>Galaxies des Antennes</translation>
    </message>
    <message>
        <source>Barbell Nebula</source>
        <translation>Nébuleuse du Petit Haltère</translation>
    </message>
    <message>
        <source>Barnard&apos;s Galaxy</source>
        <translation>Galaxie de Barnard</translation>
    </message>
    <message>
        <source>Barnard&apos;s Merope Nebula</source>
        <translation>Nébuleuse de Mérope de Barnard</translation>
    </message>
    <message>
        <source>Bear Claw Nebula</source>
        <translation>Bear Claw Nebula</translation>
    </message>
    <message>
        <source>Beehive</source>
        <translation>Amas de la Ruche</translation>
    </message>
    <message>
        <source>Black Eye Galaxy</source>
        <translation>Galaxie de l&apos;Œil noir</translation>
    </message>
    <message>
        <source>Blackeye Galaxy</source>
        <translation>Galaxie de l&apos;Œil noir</translation>
    </message>
    <message>
        <source>Blinking Planetary</source>
        <translation>Planétaire clignotante</translation>
    </message>
    <message>
        <source>Blue Flash Nebula</source>
        <translation>Blue Flash Nebula</translation>
    </message>
    <message>
        <source>Bode&apos;s Galaxy</source>
        <translation>Galaxie de Bode</translation>
    </message>
    <message>
        <source>Bow-Tie nebula</source>
        <translation>Nébuleuse du Nœud papillon</translation>
    </message>
    <message>
        <source>Box Nebula</source>
        <translation>Box Nebula</translation>
    </message>
    <message>
        <source>Browning</source>
        <translation>Browning</translation>
    </message>
    <message>
        <source>Bubble Nebula</source>
        <translation>Nébuleuse de la Bulle</translation>
    </message>
    <message>
        <source>Bug Nebula</source>
        <translation>Nébuleuse du Papillon</translation>
    </message>
    <message>
        <source>Butterfly Cluster</source>
        <translation>Amas du Papillon</translation>
    </message>
    <message>
        <source>California Nebula</source>
        <translation>Nébuleuse de la Californie</translation>
    </message>
    <message>
        <source>Carina Nebula</source>
        <translation>Nébuleuse de la Carène</translation>
    </message>
    <message>
        <source>Caroline&apos;s Cluster</source>
        <translation>Amas de Caroline</translation>
    </message>
    <message>
        <source>Cat&apos;s Eye Galaxy</source>
        <translation>Galaxie de l&apos;Œil de chat</translation>
    </message>
    <message>
        <source>Cat&apos;s Eye Nebula</source>
        <translation>Nébuleuse de l&apos;Œil de chat</translation>
    </message>
    <message>
        <source>Centaurus A</source>
        <translation>Centaurus A</translation>
    </message>
    <message>
        <source>Cetus A</source>
        <translation>Cetus A</translation>
    </message>
    <message>
        <source>Checkmark Nebula</source>
        <translation>Nébuleuse Oméga</translation>
    </message>
    <message>
        <source>chi Persei Cluster</source>
        <translation>χ Persei</translation>
    </message>
    <message>
        <source>Christmas Tree Cluster</source>
        <translation>Amas de l&apos;Arbre de Noël</translation>
    </message>
    <message>
        <source>Cigar Galaxy</source>
        <translation>Galaxie du Cigare</translation>
    </message>
    <message>
        <source>Coalsack Cluster</source>
        <translation>Amas du Sac à charbon</translation>
    </message>
    <message>
        <source>Cocoon Galaxy</source>
        <translation>Cocoon Galaxy</translation>
    </message>
    <message>
        <source>Cocoon Nebula</source>
        <translation>Nébuleuse du Cocon</translation>
    </message>
    <message>
        <source>Coddington&apos;s Nebula</source>
        <translation>Nébuleuse de Coddington</translation>
    </message>
    <message>
        <source>Coma Pinwheel</source>
        <translation>Coma Pinwheel</translation>
    </message>
    <message>
        <source>Copeland&apos;s Blue Snowball</source>
        <translation>Boule de neige bleue</translation>
    </message>
    <message>
        <source>Crab Nebula</source>
        <translation>Nébuleuse du Crabe</translation>
    </message>
    <message>
        <source>Crescent Nebula</source>
        <translation>Nébuleuse du Croissant</translation>
    </message>
    <message>
        <source>Double Cluster</source>
        <translation>Double amas de Persée</translation>
    </message>
    <message>
        <source>Double Double</source>
        <translation>Double double</translation>
    </message>
    <message>
        <source>Dumbbell Nebula</source>
        <translation>Nébuleuse de l&apos;Haltère</translation>
    </message>
    <message>
        <source>Eagle Nebula</source>
        <translation>Nébuleuse de l&apos;Aigle</translation>
    </message>
    <message>
        <source>Eastern Veil Nebula</source>
        <translation>Grande Dentelle du Cygne</translation>
    </message>
    <message>
        <source>Eight-Burst Nebula</source>
        <translation>Nébuleuse de l&apos;Anneau austral</translation>
    </message>
    <message>
        <source>Eskimo Nebula</source>
        <translation>Nébuleuse de l&apos;Esquimau</translation>
    </message>
    <message>
        <source>Fireworks Galaxy</source>
        <translation>Galaxie du Feu d&apos;artifice</translation>
    </message>
    <message>
        <source>Flame Nebula</source>
        <translation>Nébuleuse de la Flamme</translation>
    </message>
    <message>
        <source>Flaming Star Nebula</source>
        <translation>Nébuleuse de l&apos;Étoile flamboyante</translation>
    </message>
    <message>
        <source>Fornax A</source>
        <translation>Fornax A</translation>
    </message>
    <message>
        <source>Fornax B</source>
        <translation>Fornax B</translation>
    </message>
    <message>
        <source>Fornax Dwarf Cluster 3</source>
        <translation>Fornax Dwarf Cluster 3</translation>
    </message>
    <message>
        <source>Foxhead Cluster</source>
        <translation>Foxhead Cluster</translation>
    </message>
    <message>
        <source>gam Cyg</source>
        <translation>γ Cyg</translation>
    </message>
    <message>
        <source>Gem A</source>
        <translation>Gem A</translation>
    </message>
    <message>
        <source>Ghost of Jupiter</source>
        <translation>Fantôme de Jupiter</translation>
    </message>
    <message>
        <source>Great Bird Cluster</source>
        <translation>Great Bird Cluster</translation>
    </message>
    <message>
        <source>Great Hercules Cluster</source>
        <translation>Grand amas d&apos;Hercule</translation>
    </message>
    <message>
        <source>Great Orion Nebula</source>
        <translation>Grande nébuleuse d&apos;Orion</translation>
    </message>
    <message>
        <source>h Persei Cluster</source>
        <translation>h Persei</translation>
    </message>
    <message>
        <source>Helix Galaxy</source>
        <translation>Helix Galaxy</translation>
    </message>
    <message>
        <source>Helix Nebula</source>
        <translation>Nébuleuse de l&apos;Hélice</translation>
    </message>
    <message>
        <source>Hercules Globular Cluster</source>
        <translation>Grand amas d&apos;Hercule</translation>
    </message>
    <message>
        <source>Herschel&apos;s Jewel Box</source>
        <translation>Boîte à bijoux</translation>
    </message>
    <message>
        <source>Hind&apos;s Nebula</source>
        <translation>Nébuleuse variable de Hind</translation>
    </message>
    <message>
        <source>Hubble&apos;s Nebula</source>
        <translation>Nébuleuse variable de Hubble</translation>
    </message>
    <message>
        <source>Iris Nebula</source>
        <translation>Nébuleuse de l&apos;Iris</translation>
    </message>
    <message>
        <source>Jewel Box</source>
        <translation>Boîte à bijoux</translation>
    </message>
    <message>
        <source>Jupiter&apos;s Ghost Nebula</source>
        <translation>Fantôme de Jupiter</translation>
    </message>
    <message>
        <source>Lagoon Nebula</source>
        <translation>Nébuleuse de la Lagune</translation>
    </message>
    <message>
        <source>lam Cen Nebula</source>
        <translation>Nébuleuse de λ Centauri</translation>
    </message>
    <message>
        <source>Large Magellanic Cloud</source>
        <translation>Grand Nuage de Magellan</translation>
    </message>
    <message>
        <source>Little Gem</source>
        <translation>Little Gem</translation>
    </message>
    <message>
        <source>Little Gem Nebula</source>
        <translation>Little Gem Nebula</translation>
    </message>
    <message>
        <source>Little Ghost Nebula</source>
        <translation>Nébuleuse du Petit Fantôme</translation>
    </message>
    <message>
        <source>Lower Sword</source>
        <translation>Lower Sword</translation>
    </message>
    <message>
        <source>Maia Nebula</source>
        <translation>Nébuleuse de Maïa</translation>
    </message>
    <message>
        <source>Mairan&apos;s Nebula</source>
        <translation>Nébuleuse de Mairan</translation>
    </message>
    <message>
        <source>Medusa Galaxy Merger</source>
        <translation>Galaxie de la Méduse</translation>
    </message>
    <message>
        <source>Merope Nebula</source>
        <translation>Nébuleuse de Mérope</translation>
    </message>
    <message>
        <source>Mice Galaxy</source>
        <translation>Galaxies des Souris</translation>
    </message>
    <message>
        <source>Milky Way patch</source>
        <translation>Nuage de la Voie lactée</translation>
    </message>
    <message>
        <source>Miniature Spiral</source>
        <translation>Miniature Spiral</translation>
    </message>
    <message>
        <source>Monkey Head Nebula</source>
        <translation>Nébuleuse de la Tête de singe</translation>
    </message>
    <message>
        <source>Needle Galaxy</source>
        <translation>Galaxie de l&apos;Aiguille</translation>
    </message>
    <message>
        <source>North America Nebula</source>
        <translation>Nébuleuse de l&apos;Amérique du Nord</translation>
    </message>
    <message>
        <source>Northern Jewel Box</source>
        <translation>Northern Jewel Box</translation>
    </message>
    <message>
        <source>o Velorum Cluster</source>
        <translation>Amas d&apos;o Velorum</translation>
    </message>
    <message>
        <source>Omega Centauri</source>
        <translation>Omega Centauri</translation>
    </message>
    <message>
        <source>Omega Nebula</source>
        <translation>Nébuleuse Oméga</translation>
    </message>
    <message>
        <source>omi Per Cloud</source>
        <translation>Nuage d&apos;ο Persei</translation>
    </message>
    <message>
        <source>omi Vel Cluster</source>
        <translation>Amas d&apos;o Velorum</translation>
    </message>
    <message>
        <source>Orion Nebula</source>
        <translation>Nébuleuse d&apos;Orion</translation>
    </message>
    <message>
        <source>Outer Limits Galaxy</source>
        <translation>Outer Limits Galaxy</translation>
    </message>
    <message>
        <source>Owl Cluster</source>
        <translation>Amas du Hibou</translation>
    </message>
    <message>
        <source>Owl Nebula</source>
        <translation>Nébuleuse du Hibou</translation>
    </message>
    <message>
        <source>Pearl Cluster</source>
        <translation>Amas de la Perle</translation>
    </message>
    <message>
        <source>Pelican Nebula</source>
        <translation>Nébuleuse du Pélican</translation>
    </message>
    <message>
        <source>Pencil Nebula</source>
        <translation>Nébuleuse du Crayon</translation>
    </message>
    <message>
        <source>Perseus A</source>
        <translation>Perseus A</translation>
    </message>
    <message>
        <source>Phantom Streak Nebula</source>
        <translation>Phantom Streak Nebula</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>Galaxie du Moulinet</translation>
    </message>
    <message>
        <source>Pleiades</source>
        <translation>Pléiades</translation>
    </message>
    <message>
        <source>Praesepe</source>
        <translation>Amas de la Ruche</translation>
    </message>
    <message>
        <source>Ptolemy&apos;s Cluster</source>
        <translation>Amas de Ptolémée</translation>
    </message>
    <message>
        <source>Red Spider Nebula</source>
        <translation>Nébuleuse de l&apos;Araignée rouge</translation>
    </message>
    <message>
        <source>rho Oph Nebula</source>
        <translation>Nébuleuse de ρ Ophiuchi</translation>
    </message>
    <message>
        <source>Rim Nebula</source>
        <translation>Rim Nebula</translation>
    </message>
    <message>
        <source>Ring Nebula</source>
        <translation>Nébuleuse de l&apos;Anneau</translation>
    </message>
    <message>
        <source>Rosette A</source>
        <translation>Rosette A</translation>
    </message>
    <message>
        <source>Rosette B</source>
        <translation>Rosette B</translation>
    </message>
    <message>
        <source>Rosette Cluster</source>
        <translation>Amas de la Rosette</translation>
    </message>
    <message>
        <source>Rosette Nebula</source>
        <translation>Nébuleuse de la Rosette</translation>
    </message>
    <message>
        <source>S Nor Cluster</source>
        <translation>Amas de S Normae</translation>
    </message>
    <message>
        <source>Saturn Nebula</source>
        <translation>Nébuleuse Saturne</translation>
    </message>
    <message>
        <source>Schmidt&apos;s Nova Cygni</source>
        <translation>Schmidt&apos;s Nova Cygni</translation>
    </message>
    <message>
        <source>Sculptor Filament</source>
        <translation>Galaxie du Sculpteur</translation>
    </message>
    <message>
        <source>Sculptor Galaxy</source>
        <translation>Galaxie du Sculpteur</translation>
    </message>
    <message>
        <source>Small Magellanic Cloud</source>
        <translation>Petit Nuage de Magellan</translation>
    </message>
    <message>
        <source>Small Sgr Star Cloud</source>
        <translation>Petit nuage du Sagittaire</translation>
    </message>
    <message>
        <source>Sombrero</source>
        <translation>Galaxie du Sombrero</translation>
    </message>
    <message>
        <source>Sombrero Galaxy</source>
        <translation>Galaxie du Sombrero</translation>
    </message>
    <message>
        <source>Southern Beehive</source>
        <translation>Ruche du Sud</translation>
    </message>
    <message>
        <source>Southern Pinwheel</source>
        <translation>Galaxie du Moulinet austral</translation>
    </message>
    <message>
        <source>Southern Pinwheel Galaxy</source>
        <translation>Galaxie du Moulinet austral</translation>
    </message>
    <message>
        <source>Southern Pleiades</source>
        <translation>Pléiades du Sud</translation>
    </message>
    <message>
        <source>Spindle Galaxy</source>
        <translation>Galaxie du Fuseau</translation>
    </message>
    <message>
        <source>Sunflower Galaxy</source>
        <translation>Galaxie du Tournesol</translation>
    </message>
    <message>
        <source>Tarantula Nebula</source>
        <translation>Nébuleuse de la Tarentule</translation>
    </message>
    <message>
        <source>Tau Canis Majoris Cluster</source>
        <translation>Amas de τ Canis Majoris</translation>
    </message>
    <message>
        <source>tet Car Cluster</source>
        <translation>Pléiades du Sud</translation>
    </message>
    <message>
        <source>the Guitar</source>
        <translation>the Guitar</translation>
    </message>
    <message>
        <source>the Running Man Nebula</source>
        <translation>Nébuleuse de l&apos;Homme qui court</translation>
    </message>
    <message>
        <source>the War and Peace Nebula</source>
        <translation>Nébuleuse Guerre et Paix</translation>
    </message>
    <message>
        <source>the Witch Head Nebula</source>
        <translation>Nébuleuse de la Tête de sorcière</translation>
    </message>
    <message>
        <source>Toby Jug Nebula</source>
        <translation>Toby Jug Nebula</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>Galaxie du Triangle</translation>
    </message>
    <message>
        <source>Triangulum Galaxy</source>
        <translation>Galaxie du Triangle</translation>
    </message>
    <message>
        <source>Trifid Nebula</source>
        <translation>Nébuleuse Trifide</translation>
    </message>
    <message>
        <source>Umbrella Galaxy</source>
        <translation>Umbrella Galaxy</translation>
    </message>
    <message>
        <source>Upper Sword</source>
        <translation>Upper Sword</translation>
    </message>
    <message>
        <source>Veil Nebula</source>
        <translation>Dentelles du Cygne</translation>
    </message>
    <message>
        <source>Virgo A</source>
        <translation>Virgo A</translation>
    </message>
    <message>
        <source>Virgo Galaxy</source>
        <translation>Virgo A</translation>
    </message>
    <message>
        <source>Whale Galaxy</source>
        <translation>Galaxie de la Baleine</translation>
    </message>
    <message>
        <source>Whirlpool</source>
        <translation>Galaxie du Tourbillon</translation>
    </message>
    <message>
        <source>Whirlpool Galaxy</source>
        <translation>Galaxie du Tourbillon</translation>
    </message>
    <message>
        <source>Wild Duck Cluster</source>
        <translation>Amas du Canard sauvage</translation>
    </message>
    <message>
        <source>Winnecke 4</source>
        <translation>Winnecke 4</translation>
    </message>
    <message>
        <source>Wishing Well Cluster</source>
        <translation>Amas du Puits aux souhaits</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptune</translation>
    </message>
    <message>
        <source>Io</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europe</translation>
    </message>
    <message>
        <source>Ganymede</source>
        <translation>Ganymède</translation>
    </message>
    <message>
        <source>Callisto</source>
        <translation>Callisto</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>premier quartier</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>pleine lune</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>dernier quartier</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>premier croissant</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>gibbeuse croissante</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>gibbeuse décroissante</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>dernier croissant</translation>
    </message>
    <message>
        <source>Binary Star</source>
        <translation>Étoile double</translation>
    </message>
    <message>
        <source>Omega Nebula</source>
        <translation>Nébuleuse Oméga</translation>
    </message>
    <message>
        <source>Trifid Nebula</source>
        <translation>Nébuleuse Trifide</translation>
    </message>
    <message>
        <source>Great Orion Nebula</source>
        <translation>Nébuleuse d&apos;Orion</translation>
    </message>
    <message>
        <source>The Pleiades</source>
        <translation>Les Pléiades</translation>
    </message>
    <message>
        <source> +1 day</source>
        <translation> +1 j</translation>
    </message>
    <message>
        <source> -1 day</source>
        <translation> -1 j</translation>
    </message>
    <message>
        <source>too near the Sun</source>
        <translation>trop près du Soleil</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
</context>
<context>
    <name>accessory::CaptureModule</name>
    <message>
        <source>(not available: %1)</source>
        <translation>(indisponible : %1)</translation>
    </message>
</context>
<context>
    <name>accessory::GstCapture</name>
    <message>
        <source>Test picture</source>
        <translation>Image de test</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Compression vidéo</translation>
    </message>
    <message>
        <source>JPEG quality of recorded frames (1 to 100):</source>
        <translation>Qualité JPEG des images enregistrées (1 à 100) :</translation>
    </message>
    <message>
        <source>the clip did not close in time</source>
        <translation>la séquence ne s&apos;est pas fermée à temps</translation>
    </message>
    <message>
        <source>the stream ended</source>
        <translation>le flux s&apos;est arrêté</translation>
    </message>
</context>
<context>
    <name>accessory::MonthlySkyPage</name>
    <message>
        <source>Too near the Sun</source>
        <translation>Trop près du Soleil</translation>
    </message>
    <message>
        <source>All night</source>
        <translation>Toute la nuit</translation>
    </message>
    <message>
        <source>Evening and night</source>
        <translation>Soir et nuit</translation>
    </message>
    <message>
        <source>Night and morning</source>
        <translation>Nuit et matin</translation>
    </message>
    <message>
        <source>Evening sky</source>
        <translation>Ciel du soir</translation>
    </message>
    <message>
        <source>Morning sky</source>
        <translation>Ciel du matin</translation>
    </message>
    <message>
        <source>times are local clock times (%1)</source>
        <translation>heures locales (%1)</translation>
    </message>
    <message>
        <source>New and Full Moon</source>
        <translation>Nouvelles et pleines lunes</translation>
    </message>
    <message>
        <source>The planets</source>
        <translation>Les planètes</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planète</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Élongation</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitude</translation>
    </message>
    <message>
        <source>Rises</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>Passage</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Elongation: the angle from the Sun, east (E) or west (W); planets nearer than %1° are lost in twilight.</source>
        <translation>Élongation : l’angle depuis le Soleil, à l’est (E) ou à l’ouest (O) ; les planètes à moins de %1° se perdent dans le crépuscule.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>The Moon each evening at 21:00</source>
        <translation>La Lune chaque soir à 21:00</translation>
    </message>
    <message>
        <source>The sky in %1 %2</source>
        <translation>Le ciel en %1 %2</translation>
    </message>
    <message>
        <source>Made by Starglass Companion for %1.</source>
        <translation>Réalisé par Starglass Companion pour %1.</translation>
    </message>
</context>
<context>
    <name>accessory::frmAbout</name>
    <message>
        <source>December 2026</source>
        <translation>décembre 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 (nox) version %2, %3</source>
        <translation>%1 (nox) version %2, %3</translation>
    </message>
    <message>
        <source>The program is provided as is, without any warranty: do not rely on it where harm can come from an error.</source>
        <translation>Le programme est fourni tel quel, sans aucune garantie : ne vous y fiez pas là où une erreur peut causer un dommage.</translation>
    </message>
    <message>
        <source>Star chart, city panorama and Moon map pictures drawn by noxpics, the program&apos;s picture tool, from the data credited below.</source>
        <translation>Images de la carte du ciel, du panorama des villes et de la carte de la Lune dessinées par noxpics, l&apos;outil d&apos;images du programme, à partir des données citées ci-dessous.</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Développement :</translation>
    </message>
    <message>
        <source>The nox developers</source>
        <translation>Les développeurs de nox</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Logiciel libre sous licence publique générale GNU, version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>The credits file CREDITS.txt is missing from the program folder.</source>
        <translation>Le fichier des crédits CREDITS.txt manque dans le dossier du programme.</translation>
    </message>
    <message>
        <source>Data and pictures:
</source>
        <translation>Données et images :
</translation>
    </message>
    <message>
        <source>Time zone: GMT+</source>
        <translation>Fuseau horaire : GMT+</translation>
    </message>
    <message>
        <source>Time zone: GMT</source>
        <translation>Fuseau horaire : GMT</translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>Latitude : </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Longitude : </translation>
    </message>
    <message>
        <source>Altitude: </source>
        <translation>Altitude : </translation>
    </message>
    <message>
        <source>Daylight saving: </source>
        <translation>Heure d&apos;été : </translation>
    </message>
</context>
<context>
    <name>accessory::frmBrowser</name>
    <message>
        <source>The monthly sky page cannot be shown: the web page component of the program is missing or damaged. Install the program again.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>La page du ciel du mois ne peut pas être affichée : le composant de pages web du programme manque ou est endommagé. Installez à nouveau le programme.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:sans-serif&quot;&gt;&lt;h2&gt;The monthly sky page is missing&lt;/h2&gt;&lt;p&gt;There is no nitesky.html in the program folder, and the page for this month could not be written to %1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:sans-serif&quot;&gt;&lt;h2&gt;La page du ciel du mois manque&lt;/h2&gt;&lt;p&gt;Il n&apos;y a pas de nitesky.html dans le dossier du programme, et la page de ce mois n&apos;a pas pu être écrite dans %1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>votre lieu</translation>
    </message>
</context>
<context>
    <name>accessory::frmVideo</name>
    <message>
        <source>Webcam Monitor</source>
        <translation>Moniteur webcam</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>Save a frame</source>
        <translation>Enregistrer une image</translation>
    </message>
    <message>
        <source>Camera control</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>FL = </source>
        <translation>Focale = </translation>
    </message>
    <message>
        <source>The clip </source>
        <translation>La séquence </translation>
    </message>
    <message>
        <source> could not be completed: </source>
        <translation> n&apos;a pas pu être terminée : </translation>
    </message>
    <message>
        <source>Preview OFF  </source>
        <translation>Aperçu ARRÊTÉ  </translation>
    </message>
    <message>
        <source>The video capture device stopped: </source>
        <translation>Le périphérique de capture vidéo s&apos;est arrêté : </translation>
    </message>
    <message>
        <source> was closed with the frames recorded so far.</source>
        <translation> a été fermée avec les images enregistrées jusque-là.</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Format vidéo</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Compression vidéo</translation>
    </message>
    <message>
        <source>Video Display</source>
        <translation>Affichage vidéo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Capture</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Centrage auto</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Images par seconde</translation>
    </message>
    <message>
        <source>%1 f/s</source>
        <translation>%1 im/s</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>No Video Capture Device found!</source>
        <translation>Aucun périphérique de capture vidéo trouvé !</translation>
    </message>
    <message>
        <source>The video capture device could not be started.</source>
        <translation>Le périphérique de capture vidéo n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Preview ON (</source>
        <translation>Aperçu ACTIF (</translation>
    </message>
    <message>
        <source>Preview (</source>
        <translation>Aperçu (</translation>
    </message>
    <message>
        <source>fps)  </source>
        <translation> im/s)  </translation>
    </message>
    <message>
        <source>FOV: </source>
        <translation>Champ : </translation>
    </message>
    <message>
        <source> arc min  </source>
        <translation> min d&apos;arc  </translation>
    </message>
    <message>
        <source>Scale: --</source>
        <translation>Échelle : --</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Échelle : </translation>
    </message>
    <message>
        <source>Recording could not start: the folder </source>
        <translation>L&apos;enregistrement n&apos;a pas pu démarrer : le dossier </translation>
    </message>
    <message>
        <source> cannot be used (</source>
        <translation> est inutilisable (</translation>
    </message>
    <message>
        <source>Capturing video to </source>
        <translation>Capture vidéo vers </translation>
    </message>
    <message>
        <source> ...press Esc to stop.  </source>
        <translation> ... appuyez sur Échap pour arrêter.  </translation>
    </message>
    <message>
        <source>Recording to </source>
        <translation>L&apos;enregistrement vers </translation>
    </message>
    <message>
        <source> could not start</source>
        <translation> n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation> : le dossier </translation>
    </message>
    <message>
        <source>There is no frame to save yet.</source>
        <translation>Il n&apos;y a pas encore d&apos;image à enregistrer.</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Bitmap files (*.BMP)</source>
        <translation>Fichiers bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>The frame could not be saved to </source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans </translation>
    </message>
    <message>
        <source>Webcam monitor for Starglass Companion</source>
        <translation>Moniteur webcam pour Starglass Companion</translation>
    </message>
    <message>
        <source>Written by the nox developers</source>
        <translation>Écrit par les développeurs de nox</translation>
    </message>
    <message>
        <source>Video capture by </source>
        <translation>Capture vidéo par </translation>
    </message>
    <message>
        <source>No Video Capture Device!</source>
        <translation>Aucun périphérique de capture vidéo !</translation>
    </message>
    <message>
        <source>Installed Video Capture Devices:</source>
        <translation>Périphériques de capture vidéo installés :</translation>
    </message>
    <message>
        <source>Please stop recording before closing the webcam.</source>
        <translation>Arrêtez l&apos;enregistrement avant de fermer la webcam.</translation>
    </message>
</context>
<context>
    <name>gui</name>
    <message>
        <source>it is not a regular file (a device, a FIFO or a socket); it was left as it is</source>
        <translation>ce n&apos;est pas un fichier ordinaire (un périphérique, un FIFO ou un socket) ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is a folder; it was left as it is</source>
        <translation>c&apos;est un dossier ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>it is a symbolic link; nothing is written through it and it is not replaced</source>
        <translation>c&apos;est un lien symbolique ; rien n&apos;est écrit à travers lui et il n&apos;est pas remplacé</translation>
    </message>
    <message>
        <source>it is read-only; it was left as it is</source>
        <translation>il est en lecture seule ; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>%1 is read-only.<byte value="xd"/>
Replace it all the same?</source>
        <translation>%1 est en lecture seule.<byte value="xd"/>
Le remplacer quand même ?</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>gui::ClockHost</name>
    <message>
        <source>Clock control not available</source>
        <translation>Horloge indisponible</translation>
    </message>
</context>
<context>
    <name>gui::DrawSurface</name>
    <message>
        <source>picture missing: %1</source>
        <translation>image manquante : %1</translation>
    </message>
</context>
<context>
    <name>gui::Module</name>
    <message>
        <source>The module %1 could not be loaded: %2</source>
        <translation>Le module %1 n&apos;a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>The module %1 was not found in %2.</source>
        <translation>Le module %1 est introuvable dans %2.</translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(aucun dossier)</translation>
    </message>
</context>
<context>
    <name>gui::NightSwitch</name>
    <message>
        <source>Night mode</source>
        <translation>Mode nuit</translation>
    </message>
</context>
<context>
    <name>gui::Settings</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il fait plus de %1 Mo</translation>
    </message>
    <message>
        <source>Another program kept the file locked; it was left as it is.</source>
        <translation>Un autre programme a gardé le fichier verrouillé ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The file exists but cannot be read (%1); it was left as it is.</source>
        <translation>Le fichier existe mais ne peut pas être lu (%1) ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1 :<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>gui::SettingsNote</name>
    <message>
        <source>1 telescope</source>
        <translation>1 instrument</translation>
    </message>
    <message>
        <source>%1 telescopes</source>
        <translation>%1 instruments</translation>
    </message>
    <message>
        <source>1 eyepiece</source>
        <translation>1 oculaire</translation>
    </message>
    <message>
        <source>%1 eyepieces</source>
        <translation>%1 oculaires</translation>
    </message>
    <message>
        <source>1 Barlow lens or reducer</source>
        <translation>1 Barlow ou réducteur</translation>
    </message>
    <message>
        <source>%1 Barlow lenses or reducers</source>
        <translation>%1 Barlows ou réducteurs</translation>
    </message>
    <message>
        <source>the city</source>
        <translation>la ville</translation>
    </message>
    <message>
        <source>the daylight-saving choice</source>
        <translation>le choix de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>night mode</source>
        <translation>le mode nuit</translation>
    </message>
    <message>
        <source>the optical path</source>
        <translation>le chemin optique</translation>
    </message>
    <message>
        <source>the field&apos;s view</source>
        <translation>le champ dessiné</translation>
    </message>
    <message>
        <source>the webcam</source>
        <translation>la webcam</translation>
    </message>
    <message>
        <source>the webcam&apos;s focal length</source>
        <translation>la focale de la webcam</translation>
    </message>
</context>
<context>
    <name>horadial::MultiClock</name>
    <message>
        <source>UT</source>
        <translation>TU</translation>
    </message>
    <message>
        <source>Universal Time (GMT)</source>
        <translation>Temps universel (GMT)</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Sidereal Time (RA on meridian)</source>
        <translation>Temps sidéral (ascension droite au méridien)</translation>
    </message>
    <message>
        <source>JD</source>
        <translation>JJ</translation>
    </message>
    <message>
        <source>Julian Date</source>
        <translation>Jour julien</translation>
    </message>
</context>
<context>
    <name>mainwin::Startup</name>
    <message>
        <source>An instance is this program is already running.</source>
        <translation>Une instance de ce programme est déjà lancée.</translation>
    </message>
    <message>
        <source>The check for another running copy of this program failed, so it starts without it.<byte value="xd"/>
</source>
        <translation>La recherche d&apos;une autre copie lancée de ce programme a échoué ; il démarre sans elle.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>mainwin::frmEquipment</name>
    <message>
        <source>Equipment</source>
        <translation>Équipement</translation>
    </message>
    <message>
        <source>Telescopes</source>
        <translation>Lunettes et télescopes</translation>
    </message>
    <message>
        <source>Aperture mm</source>
        <translation>Diamètre mm</translation>
    </message>
    <message>
        <source>Focal mm</source>
        <translation>Focale mm</translation>
    </message>
    <message>
        <source>Eyepieces</source>
        <translation>Oculaires</translation>
    </message>
    <message>
        <source>Field °</source>
        <translation>Champ °</translation>
    </message>
    <message>
        <source>Barlow lenses and reducers</source>
        <translation>Barlows et réducteurs</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Optical path</source>
        <translation>Chemin optique</translation>
    </message>
    <message>
        <source>Straight through</source>
        <translation>Vision directe</translation>
    </message>
    <message>
        <source>90° mirror diagonal</source>
        <translation>Renvoi coudé à miroir 90°</translation>
    </message>
    <message>
        <source>Erecting prism</source>
        <translation>Prisme redresseur</translation>
    </message>
    <message>
        <source>Field drawn</source>
        <translation>Champ dessiné</translation>
    </message>
    <message>
        <source>North up</source>
        <translation>Nord en haut</translation>
    </message>
    <message>
        <source>As seen in the eyepiece</source>
        <translation>Comme dans l&apos;oculaire</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <source>True field: </source>
        <translation>Champ réel : </translation>
    </message>
    <message>
        <source>Exit pupil: </source>
        <translation>Pupille de sortie : </translation>
    </message>
    <message>
        <source>Highest useful magnification: </source>
        <translation>Grossissement utile maximal : </translation>
    </message>
    <message>
        <source>Faintest star: </source>
        <translation>Magnitude limite : </translation>
    </message>
    <message>
        <source> mag</source>
        <translation> mag</translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation>Résolution : </translation>
    </message>
    <message>
        <source>The telescope needs a name.</source>
        <translation>L&apos;instrument doit avoir un nom.</translation>
    </message>
    <message>
        <source>The eyepiece needs a name.</source>
        <translation>L&apos;oculaire doit avoir un nom.</translation>
    </message>
    <message>
        <source>The Barlow lens or reducer needs a name.</source>
        <translation>La Barlow ou le réducteur doit avoir un nom.</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Eyepiece focal length</source>
        <translation>Focale de l&apos;oculaire</translation>
    </message>
    <message>
        <source>Apparent field</source>
        <translation>Champ apparent</translation>
    </message>
    <message>
        <source>The exit pupil is wider than the eye&apos;s pupil: part of the light is lost and the sky looks brighter. Use a shorter eyepiece.</source>
        <translation>La pupille de sortie dépasse celle de l&apos;œil : une partie de la lumière est perdue et le ciel paraît plus clair. Prenez un oculaire plus court.</translation>
    </message>
    <message>
        <source>More magnification than this telescope can use: the view gets larger but not sharper. Use a longer eyepiece.</source>
        <translation>Plus de grossissement que cet instrument ne peut en donner : l&apos;image grandit sans gagner en netteté. Prenez un oculaire plus long.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3%4.</source>
        <translation>%1 : la valeur doit être comprise entre %2 et %3%4.</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Monture</translation>
    </message>
    <message>
        <source>Alt-azimuth (zenith up)</source>
        <translation>Azimutale (zénith en haut)</translation>
    </message>
    <message>
        <source>Equatorial (pole up)</source>
        <translation>Équatoriale (pôle en haut)</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Chercheur</translation>
    </message>
    <message>
        <source>Optical finder</source>
        <translation>Chercheur optique</translation>
    </message>
    <message>
        <source>Red-dot sight</source>
        <translation>Viseur point rouge</translation>
    </message>
    <message>
        <source> (for this run)</source>
        <translation> (pour cette session)</translation>
    </message>
</context>
<context>
    <name>mainwin::frmMain</name>
    <message>
        <source>The tool windows (Escape)</source>
        <translation>Les fenêtres d&apos;outils (Échap)</translation>
    </message>
    <message>
        <source>Back one day (Ctrl+[); back one sidereal day: Ctrl+Shift+[</source>
        <translation>Un jour en arrière (Ctrl+[) ; un jour sidéral en arrière : Ctrl+Maj+[</translation>
    </message>
    <message>
        <source>Back one hour ([)</source>
        <translation>Une heure en arrière ([)</translation>
    </message>
    <message>
        <source>Back ten minutes (Shift+[)</source>
        <translation>Dix minutes en arrière (Maj+[)</translation>
    </message>
    <message>
        <source>Back one minute (Alt+[)</source>
        <translation>Une minute en arrière (Alt+[)</translation>
    </message>
    <message>
        <source>Forward one minute (Alt+])</source>
        <translation>Une minute en avant (Alt+])</translation>
    </message>
    <message>
        <source>Forward ten minutes (Shift+])</source>
        <translation>Dix minutes en avant (Maj+])</translation>
    </message>
    <message>
        <source>Forward one hour (])</source>
        <translation>Une heure en avant (])</translation>
    </message>
    <message>
        <source>Forward one day (Ctrl+]); forward one sidereal day: Ctrl+Shift+]</source>
        <translation>Un jour en avant (Ctrl+]) ; un jour sidéral en avant : Ctrl+Maj+]</translation>
    </message>
    <message>
        <source>Switch between the present and the picked date; Ctrl+Home returns to the present</source>
        <translation>Passer du présent à la date choisie et inversement ; Ctrl+Début revient au présent</translation>
    </message>
    <message>
        <source>For best accuracy please select a year between 1900 and 2100.</source>
        <translation>Pour une meilleure précision, choisissez une année entre 1900 et 2100.</translation>
    </message>
    <message>
        <source>Field: </source>
        <translation>Champ : </translation>
    </message>
    <message>
        <source>%1° from the Sun — never aim a telescope near the Sun</source>
        <translation>À %1° du Soleil — ne pointez jamais un instrument près du Soleil</translation>
    </message>
    <message>
        <source>N</source>
        <translation type="vanished">N</translation>
    </message>
    <message>
        <source>E</source>
        <translation type="vanished">E</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Type to search the city list</source>
        <translation>Tapez pour chercher une ville</translation>
    </message>
    <message>
        <source>NO DST</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Été</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Moon Phases Simulation</source>
        <translation>Simulation des phases de la Lune</translation>
    </message>
    <message>
        <source>Moon Calendar</source>
        <translation>Calendrier lunaire</translation>
    </message>
    <message>
        <source>Moon Map</source>
        <translation>Carte de la Lune</translation>
    </message>
    <message>
        <source>Galilean Moons</source>
        <translation>Satellites galiléens</translation>
    </message>
    <message>
        <source>Moon Details</source>
        <translation>Détails de la Lune</translation>
    </message>
    <message>
        <source>Monthly Sky</source>
        <translation>Ciel du mois</translation>
    </message>
    <message>
        <source>Planets Chart</source>
        <translation>Carte des planètes</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Cette nuit</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Équipement</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Starglass View</source>
        <translation>Vue Starglass</translation>
    </message>
    <message>
        <source>RISE/SET</source>
        <translation>LEVER/COUCHER</translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation>Lever :</translation>
    </message>
    <message>
        <source>Transit:</source>
        <translation>Passage :</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Coucher :</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Sun rise and set times for 26 days</source>
        <translation>Lever et coucher du Soleil sur 26 jours</translation>
    </message>
    <message>
        <source>Moon rise and set times for 26 days</source>
        <translation>Lever et coucher de la Lune sur 26 jours</translation>
    </message>
    <message>
        <source>MAX ELEVATION</source>
        <translation>HAUTEUR MAX</translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation>HAUTEUR</translation>
    </message>
    <message>
        <source>AZIMUTH</source>
        <translation>AZIMUT</translation>
    </message>
    <message>
        <source>Sun ephemerides</source>
        <translation>Éphémérides du Soleil</translation>
    </message>
    <message>
        <source>Deep-sky objects</source>
        <translation>Objets du ciel profond</translation>
    </message>
    <message>
        <source>Deep sky</source>
        <translation>Ciel profond</translation>
    </message>
    <message>
        <source>City database corrupt or not found. Can&apos;t start the program without it.</source>
        <translation>Base des villes endommagée ou introuvable. Le programme ne peut pas démarrer sans elle.</translation>
    </message>
    <message>
        <source>Daylight saving as the city&apos;s time zone has it: in effect</source>
        <translation>Heure d&apos;été selon le fuseau de la ville : en vigueur</translation>
    </message>
    <message>
        <source>Daylight saving as the city&apos;s time zone has it: not in effect</source>
        <translation>Heure d&apos;été selon le fuseau de la ville : pas en vigueur</translation>
    </message>
    <message>
        <source>Equipment...</source>
        <translation>Équipement...</translation>
    </message>
    <message>
        <source>Sunrise: </source>
        <translation>Lever : </translation>
    </message>
    <message>
        <source>Sunset: </source>
        <translation>Coucher : </translation>
    </message>
    <message>
        <source>Azimuth of rise: </source>
        <translation>Azimut du lever : </translation>
    </message>
    <message>
        <source>Azimuth of set: </source>
        <translation>Azimut du coucher : </translation>
    </message>
    <message>
        <source>Moon age: </source>
        <translation>Âge de la Lune : </translation>
    </message>
    <message>
        <source> Days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>RA: </source>
        <translation>AD : </translation>
    </message>
    <message>
        <source>  Dec: </source>
        <translation>  Déc : </translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Distance : </translation>
    </message>
    <message>
        <source> ly</source>
        <translation> al</translation>
    </message>
    <message>
        <source>  Size: </source>
        <translation>  Taille : </translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Magnitude : </translation>
    </message>
    <message>
        <source> AU</source>
        <translation> ua</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Phase : </translation>
    </message>
    <message>
        <source>  Magnitude: </source>
        <translation>  Magnitude : </translation>
    </message>
    <message>
        <source>Light time: </source>
        <translation>Temps de lumière : </translation>
    </message>
    <message>
        <source>Selected Date</source>
        <translation>Date choisie</translation>
    </message>
    <message>
        <source>Sun Ephemerides</source>
        <translation>Éphémérides du Soleil</translation>
    </message>
    <message>
        <source>AU</source>
        <translation> ua</translation>
    </message>
    <message>
        <source>Azimuth: </source>
        <translation>Azimut : </translation>
    </message>
    <message>
        <source>  Altitude: </source>
        <translation>  Hauteur : </translation>
    </message>
    <message>
        <source>  Rise: </source>
        <translation>  Lever : </translation>
    </message>
    <message>
        <source>  Set: </source>
        <translation>  Coucher : </translation>
    </message>
    <message>
        <source>Moon Rise and Set Times</source>
        <translation>Lever et coucher de la Lune</translation>
    </message>
    <message>
        <source>Sun Rise and Set Times</source>
        <translation>Lever et coucher du Soleil</translation>
    </message>
    <message>
        <source>   Dec: </source>
        <translation>   Déc : </translation>
    </message>
    <message>
        <source>   Altitude: </source>
        <translation>   Haut. : </translation>
    </message>
    <message>
        <source>Ecliptical Longitude: </source>
        <translation>Longitude écliptique : </translation>
    </message>
    <message>
        <source>   Latitude: </source>
        <translation>   Latitude : </translation>
    </message>
    <message>
        <source>above horizon</source>
        <translation>sur l&apos;horizon</translation>
    </message>
    <message>
        <source>below horizon</source>
        <translation>sous l&apos;horizon</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Chercheur</translation>
    </message>
    <message>
        <source>The finder chart of the chosen object</source>
        <translation>La carte de repérage de l&apos;objet choisi</translation>
    </message>
    <message>
        <source>%1 occurs twice; taken as the first, %2</source>
        <translation>%1 survient deux fois ; la première est retenue, %2</translation>
    </message>
    <message>
        <source>%1 does not exist (the clocks skip %2 min); taken as %3</source>
        <translation>%1 n&apos;existe pas (les horloges avancent de %2 min) ; retenu : %3</translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonData</name>
    <message>
        <source>Simulates the moon phases in daily intervals at 00:00 local time.   </source>
        <translation>Simule les phases de la Lune jour par jour à 00:00, heure locale.   </translation>
    </message>
    <message>
        <source>Go to a previous [Prev] or following [Next] month. Tap on [This] to reset to the present month. The value at the bottom left of each field denotes the moon age, the value at the bottom right the disk diameter of the moon in minutes of arc. At the top right is the altitude of the moon in degrees. All values are for 00:00 midnight local time.</source>
        <translation>Passez au mois précédent [Préc.] ou suivant [Suiv.]. Touchez [Ce mois] pour revenir au mois présent. La valeur en bas à gauche de chaque case indique l&apos;âge de la Lune, celle en bas à droite le diamètre apparent de la Lune en minutes d&apos;arc. En haut à droite figure la hauteur de la Lune en degrés. Toutes les valeurs sont pour 00:00 (minuit), heure locale.</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Préc.</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Ce mois</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suiv.</translation>
    </message>
    <message>
        <source> Simulation Control </source>
        <translation> Contrôle de la simulation </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>Moon Phases Simulation</source>
        <translation>Simulation des phases de la Lune</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Moon Age: </source>
        <translation>Âge de la Lune : </translation>
    </message>
    <message>
        <source> - 00:00 LT</source>
        <translation> - 00:00 HL</translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Distance : </translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Phase : </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Diamètre : </translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Magnitude : </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Longitude : </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>d</source>
        <comment>days of the Moon&apos;s age</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>%1 %2, altitude %3, age %4 days, diameter %5</source>
        <translation>%1 %2, hauteur %3, âge %4 jours, diamètre %5</translation>
    </message>
    <message>
        <source>Moon calendar </source>
        <translation>Calendrier lunaire </translation>
    </message>
    <message>
        <source>Print calendar...</source>
        <translation>Imprimer le calendrier...</translation>
    </message>
    <message>
        <source>Save calendar as PDF...</source>
        <translation>Enregistrer le calendrier en PDF...</translation>
    </message>
    <message>
        <source>Save calendar as PDF</source>
        <translation>Enregistrer le calendrier en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The calendar could not be saved.</source>
        <translation>Le calendrier n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>New Moon: </source>
        <translation>Nouvelle lune : </translation>
    </message>
    <message>
        <source>First Quarter: </source>
        <translation>Premier quartier : </translation>
    </message>
    <message>
        <source>Full Moon: </source>
        <translation>Pleine lune : </translation>
    </message>
    <message>
        <source>Last Quarter: </source>
        <translation>Dernier quartier : </translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonDetails</name>
    <message>
        <source>Moon Details</source>
        <translation>Détails de la Lune</translation>
    </message>
    <message>
        <source>APOGEE</source>
        <translation>APOGÉE</translation>
    </message>
    <message>
        <source>PERIGEE</source>
        <translation>PÉRIGÉE</translation>
    </message>
    <message>
        <source>New/Full</source>
        <translation>NL/PL</translation>
    </message>
    <message>
        <source> Dist: </source>
        <translation> Dist. : </translation>
    </message>
    <message>
        <source> Phase: </source>
        <translation> Phase : </translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Next Full Moon in  </source>
        <translation>Pleine lune dans  </translation>
    </message>
    <message>
        <source>Next New Moon in </source>
        <translation>Nouvelle lune dans </translation>
    </message>
    <message>
        <source>Next Full Moon in </source>
        <translation>Pleine lune dans </translation>
    </message>
    <message>
        <source>Moon rise: </source>
        <translation>Lever de la Lune : </translation>
    </message>
    <message>
        <source>Moon set:  </source>
        <translation>Coucher de la Lune : </translation>
    </message>
    <message>
        <source>New Moon: </source>
        <translation>Nouvelle lune : </translation>
    </message>
    <message>
        <source> LT</source>
        <translation> HL</translation>
    </message>
    <message>
        <source>Full Moon: </source>
        <translation>Pleine lune : </translation>
    </message>
    <message>
        <source> New and Full Moons</source>
        <translation> Nouvelles et pleines lunes</translation>
    </message>
    <message>
        <source>Near the terminator: no named feature</source>
        <translation>Près du terminateur : aucune formation nommée</translation>
    </message>
    <message>
        <source>Near the terminator: %1</source>
        <translation>Près du terminateur : %1</translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonMap</name>
    <message>
        <source>As seen in the eyepiece (the optical path chosen in Equipment)</source>
        <translation>Comme dans l&apos;oculaire (le chemin optique choisi dans Équipement)</translation>
    </message>
    <message>
        <source>Map of the Moon</source>
        <translation>Carte de la Lune</translation>
    </message>
</context>
<context>
    <name>moonwin::frmSMClock</name>
    <message>
        <source>Civil Twilight Begin: </source>
        <translation>Aube civile : </translation>
    </message>
    <message>
        <source>Civil Twilight End: </source>
        <translation>Fin du crépuscule civil : </translation>
    </message>
    <message>
        <source>Nautical Twilight Begin: </source>
        <translation>Aube nautique : </translation>
    </message>
    <message>
        <source>Nautical Twilight End: </source>
        <translation>Fin du crépuscule nautique : </translation>
    </message>
    <message>
        <source>Astronomical Twilight Begin: </source>
        <translation>Aube astronomique : </translation>
    </message>
    <message>
        <source>Astronomical Twilight End: </source>
        <translation>Fin du crépuscule astro. : </translation>
    </message>
    <message>
        <source>Sunrise: </source>
        <translation>Lever du Soleil : </translation>
    </message>
    <message>
        <source>Sunset: </source>
        <translation>Coucher du Soleil : </translation>
    </message>
    <message>
        <source>Sun above the horizon all day</source>
        <translation>Soleil au-dessus de l&apos;horizon toute la journée</translation>
    </message>
    <message>
        <source>Sun below the horizon all day</source>
        <translation>Soleil sous l&apos;horizon toute la journée</translation>
    </message>
    <message>
        <source>Moonrise: </source>
        <translation>Lever de la Lune : </translation>
    </message>
    <message>
        <source>Moonset: </source>
        <translation>Coucher de la Lune : </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>MMMM dd, yyyy (dddd)</source>
        <comment>date format of the date button</comment>
        <translation>dd MMMM yyyy (dddd)</translation>
    </message>
    <message>
        <source>Sunrise:     </source>
        <translation>Lever :          </translation>
    </message>
    <message>
        <source>Sunset:      </source>
        <translation>Coucher :        </translation>
    </message>
    <message>
        <source>Day hours:   </source>
        <translation>Heures de jour : </translation>
    </message>
    <message>
        <source>Night hours: </source>
        <translation>Heures de nuit : </translation>
    </message>
    <message>
        <source>Moonrise:    </source>
        <translation>Lever :    </translation>
    </message>
    <message>
        <source>Moonset:     </source>
        <translation>Coucher :  </translation>
    </message>
    <message>
        <source>Moon age:    </source>
        <translation>Âge :      </translation>
    </message>
    <message>
        <source> Moon phase: </source>
        <translation> Phase :   </translation>
    </message>
    <message>
        <source>Sun - Moon Clock</source>
        <translation>Horloge Soleil - Lune</translation>
    </message>
</context>
<context>
    <name>skywin::frmChart</name>
    <message>
        <source>%1, R.A. %2, Dec %3, altitude %4, azimuth %5</source>
        <translation>%1, AD %2, Déc %3, hauteur %4, azimut %5</translation>
    </message>
    <message>
        <source>R.A.: </source>
        <translation>AD : </translation>
    </message>
    <message>
        <source>  Dec: </source>
        <translation>  Déc : </translation>
    </message>
    <message>
        <source>Azm: </source>
        <translation>Az : </translation>
    </message>
    <message>
        <source>  Alt: </source>
        <translation>  Haut. : </translation>
    </message>
    <message>
        <source>Ecl Longitude: </source>
        <translation>Long. écl. : </translation>
    </message>
    <message>
        <source>   Latitude: </source>
        <translation>   Latitude : </translation>
    </message>
</context>
<context>
    <name>skywin::frmFinder</name>
    <message>
        <source>Finder</source>
        <translation>Chercheur</translation>
    </message>
    <message>
        <source>Never aim a telescope at the Sun</source>
        <translation>Ne pointez jamais un instrument vers le Soleil</translation>
    </message>
    <message>
        <source>Nothing called “%1”</source>
        <translation>Aucun objet nommé « %1 »</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>M13, NGC 869, Vega, Jupiter ...</source>
        <translation>M13, NGC 869, Véga, Jupiter...</translation>
    </message>
    <message>
        <source>A planet, a deep-sky object (M13, NGC 869, Caldwell 14, a common name) or a star (a name, a Bayer letter, a HIP number)</source>
        <translation>Une planète, un objet du ciel profond (M13, NGC 869, Caldwell 14, un nom usuel) ou une étoile (un nom, une lettre de Bayer, un numéro HIP)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Wheel or + and - zoom; drag or the arrow keys move the chart; Home centres the target</source>
        <translation>La molette ou + et - zooment ; glisser ou les flèches déplacent la carte ; Début centre la cible</translation>
    </message>
    <message>
        <source>Star-hop route</source>
        <translation>Cheminement d&apos;étoile en étoile</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Zoom avant (+)</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Zoom arrière (-)</translation>
    </message>
    <message>
        <source>Centre the target</source>
        <translation>Centrer la cible</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>mag %1</source>
        <translation>mag. %1</translation>
    </message>
    <message>
        <source>altitude %1°, azimuth %2°</source>
        <translation>hauteur %1°, azimut %2°</translation>
    </message>
    <message>
        <source>Stars to magnitude %1: the telescope reaches %2 under this sky, the finder %3.</source>
        <translation>Étoiles jusqu&apos;à la magnitude %1 : l&apos;instrument atteint %2 sous ce ciel, le chercheur %3.</translation>
    </message>
    <message>
        <source>The target is below the horizon.</source>
        <translation>La cible est sous l&apos;horizon.</translation>
    </message>
    <message>
        <source>Orange: the red-dot sight&apos;s rings.</source>
        <translation>Orange : les cercles du viseur point rouge.</translation>
    </message>
    <message>
        <source>Orange: the finder&apos;s field (%1°).</source>
        <translation>Orange : le champ du chercheur (%1°).</translation>
    </message>
    <message>
        <source>Blue: the field of each eyepiece.</source>
        <translation>Bleu : le champ de chaque oculaire.</translation>
    </message>
    <message>
        <source>The directions are the naked eye&apos;s, the zenith up; the chart shows the sky turned as the telescope shows it.</source>
        <translation>Les directions sont celles de l&apos;œil nu, le zénith en haut ; la carte montre le ciel tourné comme le montre l&apos;instrument.</translation>
    </message>
    <message>
        <source>Finder chart: %1</source>
        <translation>Carte de repérage : %1</translation>
    </message>
    <message>
        <source>stars to magnitude %1; field %2°</source>
        <translation>étoiles jusqu&apos;à la magnitude %1 ; champ %2°</translation>
    </message>
    <message>
        <source>up</source>
        <translation>le haut</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>le haut à droite</translation>
    </message>
    <message>
        <source>right</source>
        <translation>la droite</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>le bas à droite</translation>
    </message>
    <message>
        <source>down</source>
        <translation>le bas</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>le bas à gauche</translation>
    </message>
    <message>
        <source>left</source>
        <translation>la gauche</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>le haut à gauche</translation>
    </message>
    <message>
        <source>a star of mag %1</source>
        <translation>une étoile de magnitude %1</translation>
    </message>
    <message>
        <source>%1 (mag %2)</source>
        <translation>%1 (mag. %2)</translation>
    </message>
    <message>
        <source>%1. Start at %2</source>
        <translation>%1. Point de départ : %2</translation>
    </message>
    <message>
        <source>%1. From %2 move %3° %4, to %5</source>
        <translation>%1. Depuis %2, déplacez-vous de %3° vers %4 jusqu&apos;à %5</translation>
    </message>
    <message>
        <source>%1. From %2 move %3° toward the %4, to %5</source>
        <translation>%1. Depuis %2, déplacez-vous de %3° vers %4 jusqu&apos;à %5</translation>
    </message>
</context>
<context>
    <name>skywin::frmGalilean</name>
    <message>
        <source>As seen in the eyepiece</source>
        <translation>Comme dans l&apos;oculaire</translation>
    </message>
    <message>
        <source>The chart as the optical path chosen in Equipment shows it</source>
        <translation>La carte telle que la montre le chemin optique choisi dans Équipement</translation>
    </message>
    <message>
        <source>North up, east left</source>
        <translation>Nord en haut, est à gauche</translation>
    </message>
    <message>
        <source>North up, east right</source>
        <translation>Nord en haut, est à droite</translation>
    </message>
    <message>
        <source>South up, east left</source>
        <translation>Sud en haut, est à gauche</translation>
    </message>
    <message>
        <source>South up, east right</source>
        <translation>Sud en haut, est à droite</translation>
    </message>
    <message>
        <source>The Galilean Moons</source>
        <translation>Les satellites galiléens</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Binoculars</source>
        <translation>Jumelles</translation>
    </message>
    <message>
        <source>Starglass</source>
        <translation>Starglass</translation>
    </message>
    <message>
        <source>Cassegrain</source>
        <translation>Cassegrain</translation>
    </message>
    <message>
        <source>Newtonian</source>
        <translation>Newton</translation>
    </message>
    <message>
        <source>Orbit View</source>
        <translation>Vue orbitale</translation>
    </message>
    <message>
        <source>Chart View</source>
        <translation>Vue carte</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Real View</source>
        <translation>Vue réelle</translation>
    </message>
    <message>
        <source> LT - </source>
        <translation> HL - </translation>
    </message>
    <message>
        <source> UT -  </source>
        <translation> TU -  </translation>
    </message>
    <message>
        <source>Altitude: </source>
        <translation>Hauteur : </translation>
    </message>
    <message>
        <source>  Central Meridian: </source>
        <translation>  Méridien central : </translation>
    </message>
    <message>
        <source>  Central Latitude: </source>
        <translation>  Latitude centrale : </translation>
    </message>
    <message>
        <source>View onto North</source>
        <translation>Vue depuis le nord</translation>
    </message>
    <message>
        <source>Edge on</source>
        <translation>Par la tranche</translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Diamètre : </translation>
    </message>
    <message>
        <source>Orbit Period: </source>
        <translation>Période orbitale : </translation>
    </message>
    <message>
        <source> d</source>
        <translation> j</translation>
    </message>
    <message>
        <source>Moon size: </source>
        <translation>Taille du satellite : </translation>
    </message>
    <message>
        <source>Jupiter size: </source>
        <translation>Taille de Jupiter : </translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Distance : </translation>
    </message>
    <message>
        <source> AU</source>
        <translation> ua</translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Magnitude : </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Phase : </translation>
    </message>
    <message>
        <source>North is up</source>
        <translation>Nord en haut</translation>
    </message>
    <message>
        <source>South is up</source>
        <translation>Sud en haut</translation>
    </message>
</context>
<context>
    <name>skywin::frmStarData</name>
    <message>
        <source>Designation</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>HIP Catalog Nr.</source>
        <translation>N° catalogue HIP</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constellation</translation>
    </message>
    <message>
        <source>R.A. 1991.25:</source>
        <translation>AD 1991.25 :</translation>
    </message>
    <message>
        <source>Dec. 1991.25:</source>
        <translation>Déc. 1991.25 :</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Vis. magnitude:</source>
        <translation>Magn. visuelle :</translation>
    </message>
    <message>
        <source>Luminosity:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Abs. magnitude:</source>
        <translation>Magn. absolue :</translation>
    </message>
    <message>
        <source>Sun magnitude:</source>
        <translation>Magn. du Soleil :</translation>
    </message>
    <message>
        <source>B-V color index:</source>
        <translation>Indice B-V :</translation>
    </message>
    <message>
        <source>Spectral class:</source>
        <translation>Type spectral :</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>Azimuth:</source>
        <translation>Azimut :</translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation>Lever :</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Coucher :</translation>
    </message>
    <message>
        <source>Transit:</source>
        <translation>Passage :</translation>
    </message>
    <message>
        <source>Radial velocity:</source>
        <translation>Vitesse radiale :</translation>
    </message>
    <message>
        <source>PM RA:</source>
        <translation>MP AD :</translation>
    </message>
    <message>
        <source>PM Dec:</source>
        <translation>MP Déc :</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Hertzsprung-Russel Diagram</source>
        <translation>Diagramme de Hertzsprung-Russell</translation>
    </message>
    <message>
        <source>Spectral Classes</source>
        <translation>Types spectraux</translation>
    </message>
    <message>
        <source>Star Proper Motion</source>
        <translation>Mouvement propre</translation>
    </message>
    <message>
        <source>&lt; Less</source>
        <translation>&lt; Moins</translation>
    </message>
    <message>
        <source>More &gt;</source>
        <translation>Plus &gt;</translation>
    </message>
    <message>
        <source>Star %1 cannot be read from %2%3</source>
        <translation>L&apos;étoile %1 ne peut pas être lue dans %2%3</translation>
    </message>
    <message>
        <source>x Sun</source>
        <translation>x Soleil</translation>
    </message>
    <message>
        <source>circumpolar</source>
        <translation>circumpolaire</translation>
    </message>
    <message>
        <source>No star is chosen: click a star on the planets chart, or start nox with --star N.</source>
        <translation>Aucune étoile choisie : cliquez sur une étoile de la carte des planètes, ou lancez nox avec --star N.</translation>
    </message>
    <message>
        <source>ly</source>
        <comment>light years</comment>
        <translation> al</translation>
    </message>
</context>
<context>
    <name>skywin::frmTonight</name>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Optimum</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Eyepiece</source>
        <translation>Oculaire</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sunset %1 | civil dusk %2 | nautical dusk %3 | astronomical dusk %4
Astronomical dawn %5 | nautical dawn %6 | civil dawn %7 | sunrise %8
%9
Moon: %10, %11, %12% lit, age %13 days. Dark hours (no Sun, no Moon): %14 h%15</source>
        <translation>Coucher du Soleil %1 | crépuscule civil %2 | nautique %3 | astronomique %4
Aube astronomique %5 | nautique %6 | civile %7 | lever du Soleil %8
%9
Lune : %10, %11, éclairée à %12 %, âge %13 jours. Heures noires (ni Soleil ni Lune) : %14 h%15</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Cette nuit</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as iCalendar</source>
        <translation>Enregistrer en iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The night before</source>
        <translation>La nuit précédente</translation>
    </message>
    <message>
        <source>The night after</source>
        <translation>La nuit suivante</translation>
    </message>
    <message>
        <source>Double-click: show it in the main window at its best time</source>
        <translation>Double-clic : l&apos;afficher dans la fenêtre principale à son meilleur moment</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>: the night of </source>
        <translation> : la nuit du </translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation>le PDF n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>age %1 d, %2, %3% lit</source>
        <translation>âge %1 j, %2, éclairée à %3 %</translation>
    </message>
    <message>
        <source>%1% lit, disc %2&quot;</source>
        <translation>éclairée à %1 %, disque %2&quot;</translation>
    </message>
    <message>
        <source>moons: %1 east, %2 west</source>
        <translation>satellites : %1 à l&apos;est, %2 à l&apos;ouest</translation>
    </message>
    <message>
        <source>moons: %1 east, %2 west, %3 at the disc</source>
        <translation>satellites : %1 à l&apos;est, %2 à l&apos;ouest, %3 devant le disque</translation>
    </message>
    <message>
        <source>rings open %1°</source>
        <translation>anneaux ouverts de %1°</translation>
    </message>
    <message>
        <source>disc %1&quot;, a star-like dot</source>
        <translation>disque %1&quot;, un point stellaire</translation>
    </message>
    <message>
        <source>%1, class %2</source>
        <translation>%1, type %2</translation>
    </message>
    <message>
        <source>%1, %2: larger than the 1.5° field</source>
        <translation>%1, %2 : plus grand que le champ de 1,5°</translation>
    </message>
    <message>
        <source>%1, %2: fills the 1.5° field</source>
        <translation>%1, %2 : remplit le champ de 1,5°</translation>
    </message>
    <message>
        <source>%1, %2: 1/%3 of the 1.5° field</source>
        <translation>%1, %2 : 1/%3 du champ de 1,5°</translation>
    </message>
    <message>
        <source>Midnight sun: the Sun stays up all night (lowest %1 at %2)</source>
        <translation>Soleil de minuit : le Soleil reste levé toute la nuit (au plus bas %1 à %2)</translation>
    </message>
    <message>
        <source>No astronomical darkness: the Sun goes down to %1 at %2; only the Moon, planets and bright stars</source>
        <translation>Pas de nuit astronomique : le Soleil descend à %1 à %2 ; seulement la Lune, les planètes et les étoiles brillantes</translation>
    </message>
    <message>
        <source>Polar night without astronomical darkness: the Sun goes down to %1 at %2</source>
        <translation>Nuit polaire sans nuit astronomique : le Soleil descend à %1 à %2</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise; the Sun goes down to %1 at %2</source>
        <translation>Nuit polaire : le Soleil ne se lève pas ; il descend à %1 à %2</translation>
    </message>
    <message>
        <source>Dark from %1 to %2</source>
        <translation>Nuit noire de %1 à %2</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>lever %1</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>coucher %1</translation>
    </message>
    <message>
        <source>Whole night</source>
        <translation>Toute la nuit</translation>
    </message>
    <message>
        <source>Order by the whole night&apos;s score; unticked, what is worth looking at now and in the coming hours comes first</source>
        <translation>Trier selon la note de toute la nuit ; sans coche, ce qui vaut la peine d’être observé maintenant et dans les heures qui viennent passe en premier</translation>
    </message>
    <message>
        <source>Worth looking at now</source>
        <translation>À observer maintenant</translation>
    </message>
    <message>
        <source>The twilights, the Moon&apos;s phases and the five best targets of the night; the targets I ticked instead, when any is ticked</source>
        <translation>Les crépuscules, les phases de la Lune et les cinq meilleures cibles de la nuit ; à la place, les cibles que j’ai cochées, dès qu’une l’est</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Repérer</translation>
    </message>
    <message>
        <source>The finder chart of the chosen target at its best time (Ctrl+F)</source>
        <translation>La carte de repérage de la cible choisie à son meilleur moment (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1, %2 apart</source>
        <translation>%1, écart %2</translation>
    </message>
    <message>
        <source>Tonight is good for craters along the terminator (day %1)</source>
        <translation>Cette nuit est bonne pour les cratères le long du terminateur (jour %1)</translation>
    </message>
    <message>
        <source>Best evenings for craters: %1 to %2</source>
        <translation>Meilleures soirées pour les cratères : du %1 au %2</translation>
    </message>
    <message>
        <source>Best mornings for craters: %1 to %2</source>
        <translation>Meilleurs matins pour les cratères : du %1 au %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
</context>
<context>
    <name>skywin::frmWorld</name>
    <message>
        <source>Coordinate Grid</source>
        <translation>Grille de coordonnées</translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Longitude : </translation>
    </message>
    <message>
        <source>  Latitude: </source>
        <translation>  Latitude : </translation>
    </message>
</context>
</TS>
