<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Compass</name>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>DeepSky</name>
    <message>
        <source>double star</source>
        <translation>Doppelstern</translation>
    </message>
    <message>
        <source>elliptical galaxy</source>
        <translation>elliptische Galaxie</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>Kugelsternhaufen</translation>
    </message>
    <message>
        <source>irregular galaxy</source>
        <translation>irreguläre Galaxie</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>open cluster</source>
        <translation>offener Sternhaufen</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>planetarischer Nebel</translation>
    </message>
    <message>
        <source>reflection nebula</source>
        <translation>Reflexionsnebel</translation>
    </message>
    <message>
        <source>spiral galaxy</source>
        <translation>Spiralgalaxie</translation>
    </message>
    <message>
        <source>star cloud</source>
        <translation>Sternwolke</translation>
    </message>
    <message>
        <source>supernova remnant</source>
        <translation>Supernovaüberrest</translation>
    </message>
</context>
<context>
    <name>DeepSkyName</name>
    <message>
        <source>30 Dor Cluster</source>
        <translation>30-Doradus-Haufen</translation>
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
        <translation>Wildentenhaufen</translation>
    </message>
    <message>
        <source>Andromeda</source>
        <translation>Andromedagalaxie</translation>
    </message>
    <message>
        <source>Andromeda Galaxy</source>
        <translation>Andromedagalaxie</translation>
    </message>
    <message>
        <source>Antennae Galaxies</source>
        <translation>Antennengalaxien</translation>
    </message>
    <message>
        <source>Barbell Nebula</source>
        <translation>Kleiner Hantelnebel</translation>
    </message>
    <message>
        <source>Barnard&apos;s Galaxy</source>
        <translation>Barnards Galaxie</translation>
    </message>
    <message>
        <source>Barnard&apos;s Merope Nebula</source>
        <translation>Barnards Merope-Nebel</translation>
    </message>
    <message>
        <source>Bear Claw Nebula</source>
        <translation>Bear Claw Nebula</translation>
    </message>
    <message>
        <source>Beehive</source>
        <translation>Krippe</translation>
    </message>
    <message>
        <source>Black Eye Galaxy</source>
        <translation>Black-Eye-Galaxie</translation>
    </message>
    <message>
        <source>Blackeye Galaxy</source>
        <translation>Black-Eye-Galaxie</translation>
    </message>
    <message>
        <source>Blinking Planetary</source>
        <translation>Blinkender Planetarischer Nebel</translation>
    </message>
    <message>
        <source>Blue Flash Nebula</source>
        <translation>Blue Flash Nebula</translation>
    </message>
    <message>
        <source>Bode&apos;s Galaxy</source>
        <translation>Bodes Galaxie</translation>
    </message>
    <message>
        <source>Bow-Tie nebula</source>
        <translation>Bow-Tie-Nebel</translation>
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
        <translation>Blasennebel</translation>
    </message>
    <message>
        <source>Bug Nebula</source>
        <translation>Käfernebel</translation>
    </message>
    <message>
        <source>Butterfly Cluster</source>
        <translation>Schmetterlingshaufen</translation>
    </message>
    <message>
        <source>California Nebula</source>
        <translation>Kalifornien-Nebel</translation>
    </message>
    <message>
        <source>Carina Nebula</source>
        <translation>Carinanebel</translation>
    </message>
    <message>
        <source>Caroline&apos;s Cluster</source>
        <translation>Carolines Haufen</translation>
    </message>
    <message>
        <source>Cat&apos;s Eye Galaxy</source>
        <translation>Katzenaugengalaxie</translation>
    </message>
    <message>
        <source>Cat&apos;s Eye Nebula</source>
        <translation>Katzenaugennebel</translation>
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
        <translation>Omeganebel</translation>
    </message>
    <message>
        <source>chi Persei Cluster</source>
        <translation>χ Persei</translation>
    </message>
    <message>
        <source>Christmas Tree Cluster</source>
        <translation>Weihnachtsbaumhaufen</translation>
    </message>
    <message>
        <source>Cigar Galaxy</source>
        <translation>Zigarrengalaxie</translation>
    </message>
    <message>
        <source>Coalsack Cluster</source>
        <translation>Kohlensackhaufen</translation>
    </message>
    <message>
        <source>Cocoon Galaxy</source>
        <translation>Cocoon Galaxy</translation>
    </message>
    <message>
        <source>Cocoon Nebula</source>
        <translation>Kokonnebel</translation>
    </message>
    <message>
        <source>Coddington&apos;s Nebula</source>
        <translation>Coddingtons Nebel</translation>
    </message>
    <message>
        <source>Coma Pinwheel</source>
        <translation>Coma Pinwheel</translation>
    </message>
    <message>
        <source>Copeland&apos;s Blue Snowball</source>
        <translation>Blauer Schneeball</translation>
    </message>
    <message>
        <source>Crab Nebula</source>
        <translation>Krebsnebel</translation>
    </message>
    <message>
        <source>Crescent Nebula</source>
        <translation>Sichelnebel</translation>
    </message>
    <message>
        <source>Double Cluster</source>
        <translation>Doppelsternhaufen</translation>
    </message>
    <message>
        <source>Double Double</source>
        <translation>Doppeldoppelstern</translation>
    </message>
    <message>
        <source>Dumbbell Nebula</source>
        <translation>Hantelnebel</translation>
    </message>
    <message>
        <source>Eagle Nebula</source>
        <translation>Adlernebel</translation>
    </message>
    <message>
        <source>Eastern Veil Nebula</source>
        <translation>Östlicher Cirrusnebel</translation>
    </message>
    <message>
        <source>Eight-Burst Nebula</source>
        <translation>Südlicher Ringnebel</translation>
    </message>
    <message>
        <source>Eskimo Nebula</source>
        <translation>Eskimonebel</translation>
    </message>
    <message>
        <source>Fireworks Galaxy</source>
        <translation>Feuerwerksgalaxie</translation>
    </message>
    <message>
        <source>Flame Nebula</source>
        <translation>Flammennebel</translation>
    </message>
    <message>
        <source>Flaming Star Nebula</source>
        <translation>Flammensternnebel</translation>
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
        <translation>Jupiters Geist</translation>
    </message>
    <message>
        <source>Great Bird Cluster</source>
        <translation>Great Bird Cluster</translation>
    </message>
    <message>
        <source>Great Hercules Cluster</source>
        <translation>Herkuleshaufen</translation>
    </message>
    <message>
        <source>Great Orion Nebula</source>
        <translation>Großer Orionnebel</translation>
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
        <translation>Helixnebel</translation>
    </message>
    <message>
        <source>Hercules Globular Cluster</source>
        <translation>Herkuleshaufen</translation>
    </message>
    <message>
        <source>Herschel&apos;s Jewel Box</source>
        <translation>Schmuckkästchen</translation>
    </message>
    <message>
        <source>Hind&apos;s Nebula</source>
        <translation>Hinds variabler Nebel</translation>
    </message>
    <message>
        <source>Hubble&apos;s Nebula</source>
        <translation>Hubbles variabler Nebel</translation>
    </message>
    <message>
        <source>Iris Nebula</source>
        <translation>Irisnebel</translation>
    </message>
    <message>
        <source>Jewel Box</source>
        <translation>Schmuckkästchen</translation>
    </message>
    <message>
        <source>Jupiter&apos;s Ghost Nebula</source>
        <translation>Jupiters Geist</translation>
    </message>
    <message>
        <source>Lagoon Nebula</source>
        <translation>Lagunennebel</translation>
    </message>
    <message>
        <source>lam Cen Nebula</source>
        <translation>λ-Centauri-Nebel</translation>
    </message>
    <message>
        <source>Large Magellanic Cloud</source>
        <translation>Große Magellansche Wolke</translation>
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
        <translation>Kleiner Geisternebel</translation>
    </message>
    <message>
        <source>Lower Sword</source>
        <translation>Lower Sword</translation>
    </message>
    <message>
        <source>Maia Nebula</source>
        <translation>Maianebel</translation>
    </message>
    <message>
        <source>Mairan&apos;s Nebula</source>
        <translation>Mairans Nebel</translation>
    </message>
    <message>
        <source>Medusa Galaxy Merger</source>
        <translation>Medusa-Galaxie</translation>
    </message>
    <message>
        <source>Merope Nebula</source>
        <translation>Meropenebel</translation>
    </message>
    <message>
        <source>Mice Galaxy</source>
        <translation>Mäusegalaxien</translation>
    </message>
    <message>
        <source>Milky Way patch</source>
        <translation>Milchstraßenwolke</translation>
    </message>
    <message>
        <source>Miniature Spiral</source>
        <translation>Miniature Spiral</translation>
    </message>
    <message>
        <source>Monkey Head Nebula</source>
        <translation>Affenkopfnebel</translation>
    </message>
    <message>
        <source>Needle Galaxy</source>
        <translation>Nadelgalaxie</translation>
    </message>
    <message>
        <source>North America Nebula</source>
        <translation>Nordamerikanebel</translation>
    </message>
    <message>
        <source>Northern Jewel Box</source>
        <translation>Northern Jewel Box</translation>
    </message>
    <message>
        <source>o Velorum Cluster</source>
        <translation>o-Velorum-Haufen</translation>
    </message>
    <message>
        <source>Omega Centauri</source>
        <translation>Omega Centauri</translation>
    </message>
    <message>
        <source>Omega Nebula</source>
        <translation>Omeganebel</translation>
    </message>
    <message>
        <source>omi Per Cloud</source>
        <translation>ο-Persei-Wolke</translation>
    </message>
    <message>
        <source>omi Vel Cluster</source>
        <translation>o-Velorum-Haufen</translation>
    </message>
    <message>
        <source>Orion Nebula</source>
        <translation>Orionnebel</translation>
    </message>
    <message>
        <source>Outer Limits Galaxy</source>
        <translation>Outer Limits Galaxy</translation>
    </message>
    <message>
        <source>Owl Cluster</source>
        <translation>Eulenhaufen</translation>
    </message>
    <message>
        <source>Owl Nebula</source>
        <translation>Eulennebel</translation>
    </message>
    <message>
        <source>Pearl Cluster</source>
        <translation>Perlenhaufen</translation>
    </message>
    <message>
        <source>Pelican Nebula</source>
        <translation>Pelikannebel</translation>
    </message>
    <message>
        <source>Pencil Nebula</source>
        <translation>Bleistiftnebel</translation>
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
        <translation>Feuerradgalaxie</translation>
    </message>
    <message>
        <source>Pleiades</source>
        <translation>Plejaden</translation>
    </message>
    <message>
        <source>Praesepe</source>
        <translation>Krippe</translation>
    </message>
    <message>
        <source>Ptolemy&apos;s Cluster</source>
        <translation>Ptolemäus-Haufen</translation>
    </message>
    <message>
        <source>Red Spider Nebula</source>
        <translation>Roter-Spinne-Nebel</translation>
    </message>
    <message>
        <source>rho Oph Nebula</source>
        <translation>ρ-Ophiuchi-Nebel</translation>
    </message>
    <message>
        <source>Rim Nebula</source>
        <translation>Rim Nebula</translation>
    </message>
    <message>
        <source>Ring Nebula</source>
        <translation>Ringnebel</translation>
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
        <translation>Rosettenhaufen</translation>
    </message>
    <message>
        <source>Rosette Nebula</source>
        <translation>Rosettennebel</translation>
    </message>
    <message>
        <source>S Nor Cluster</source>
        <translation>S-Normae-Haufen</translation>
    </message>
    <message>
        <source>Saturn Nebula</source>
        <translation>Saturnnebel</translation>
    </message>
    <message>
        <source>Schmidt&apos;s Nova Cygni</source>
        <translation>Schmidt&apos;s Nova Cygni</translation>
    </message>
    <message>
        <source>Sculptor Filament</source>
        <translation>Sculptor-Galaxie</translation>
    </message>
    <message>
        <source>Sculptor Galaxy</source>
        <translation>Sculptor-Galaxie</translation>
    </message>
    <message>
        <source>Small Magellanic Cloud</source>
        <translation>Kleine Magellansche Wolke</translation>
    </message>
    <message>
        <source>Small Sgr Star Cloud</source>
        <translation>Kleine Sagittarius-Sternwolke</translation>
    </message>
    <message>
        <source>Sombrero</source>
        <translation>Sombrerogalaxie</translation>
    </message>
    <message>
        <source>Sombrero Galaxy</source>
        <translation>Sombrerogalaxie</translation>
    </message>
    <message>
        <source>Southern Beehive</source>
        <translation>Südliche Krippe</translation>
    </message>
    <message>
        <source>Southern Pinwheel</source>
        <translation>Südliche Feuerradgalaxie</translation>
    </message>
    <message>
        <source>Southern Pinwheel Galaxy</source>
        <translation>Südliche Feuerradgalaxie</translation>
    </message>
    <message>
        <source>Southern Pleiades</source>
        <translation>Südliche Plejaden</translation>
    </message>
    <message>
        <source>Spindle Galaxy</source>
        <translation>Spindelgalaxie</translation>
    </message>
    <message>
        <source>Sunflower Galaxy</source>
        <translation>Sonnenblumengalaxie</translation>
    </message>
    <message>
        <source>Tarantula Nebula</source>
        <translation>Tarantelnebel</translation>
    </message>
    <message>
        <source>Tau Canis Majoris Cluster</source>
        <translation>τ-Canis-Majoris-Haufen</translation>
    </message>
    <message>
        <source>tet Car Cluster</source>
        <translation>Südliche Plejaden</translation>
    </message>
    <message>
        <source>the Guitar</source>
        <translation>the Guitar</translation>
    </message>
    <message>
        <source>the Running Man Nebula</source>
        <translation>Running-Man-Nebel</translation>
    </message>
    <message>
        <source>the War and Peace Nebula</source>
        <translation>Krieg-und-Frieden-Nebel</translation>
    </message>
    <message>
        <source>the Witch Head Nebula</source>
        <translation>Hexenkopfnebel</translation>
    </message>
    <message>
        <source>Toby Jug Nebula</source>
        <translation>Toby Jug Nebula</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>Dreiecksgalaxie</translation>
    </message>
    <message>
        <source>Triangulum Galaxy</source>
        <translation>Dreiecksgalaxie</translation>
    </message>
    <message>
        <source>Trifid Nebula</source>
        <translation>Trifidnebel</translation>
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
        <translation>Cirrusnebel</translation>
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
        <translation>Walgalaxie</translation>
    </message>
    <message>
        <source>Whirlpool</source>
        <translation>Whirlpool-Galaxie</translation>
    </message>
    <message>
        <source>Whirlpool Galaxy</source>
        <translation>Whirlpool-Galaxie</translation>
    </message>
    <message>
        <source>Wild Duck Cluster</source>
        <translation>Wildentenhaufen</translation>
    </message>
    <message>
        <source>Winnecke 4</source>
        <translation>Winnecke 4</translation>
    </message>
    <message>
        <source>Wishing Well Cluster</source>
        <translation>Wishing-Well-Haufen</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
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
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Io</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Ganymede</source>
        <translation>Ganymed</translation>
    </message>
    <message>
        <source>Callisto</source>
        <translation>Kallisto</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Neumond</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Viertel</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Vollmond</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Letztes Viertel</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>zunehmende Sichel</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>zunehmender Mond</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>abnehmender Mond</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>abnehmende Sichel</translation>
    </message>
    <message>
        <source>Binary Star</source>
        <translation>Doppelstern</translation>
    </message>
    <message>
        <source>Omega Nebula</source>
        <translation>Omeganebel</translation>
    </message>
    <message>
        <source>Trifid Nebula</source>
        <translation>Trifidnebel</translation>
    </message>
    <message>
        <source>Great Orion Nebula</source>
        <translation>Großer Orionnebel</translation>
    </message>
    <message>
        <source>The Pleiades</source>
        <translation>Die Plejaden</translation>
    </message>
    <message>
        <source> +1 day</source>
        <translation> +1 Tag</translation>
    </message>
    <message>
        <source> -1 day</source>
        <translation> -1 Tag</translation>
    </message>
    <message>
        <source>too near the Sun</source>
        <translation>zu nahe an der Sonne</translation>
    </message>
    <message>
        <source>North is up</source>
        <translation type="vanished">Norden ist oben</translation>
    </message>
    <message>
        <source>South is up</source>
        <translation type="vanished">Süden ist oben</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>accessory::CaptureModule</name>
    <message>
        <source>(not available: %1)</source>
        <translation>(nicht verfügbar: %1)</translation>
    </message>
</context>
<context>
    <name>accessory::GstCapture</name>
    <message>
        <source>Test picture</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Videokompression</translation>
    </message>
    <message>
        <source>JPEG quality of recorded frames (1 to 100):</source>
        <translation>JPEG-Qualität der aufgenommenen Bilder (1 bis 100):</translation>
    </message>
    <message>
        <source>the clip did not close in time</source>
        <translation>der Clip wurde nicht rechtzeitig abgeschlossen</translation>
    </message>
    <message>
        <source>the stream ended</source>
        <translation>der Datenstrom endete</translation>
    </message>
</context>
<context>
    <name>accessory::MonthlySkyPage</name>
    <message>
        <source>Too near the Sun</source>
        <translation>Zu nahe an der Sonne</translation>
    </message>
    <message>
        <source>All night</source>
        <translation>Die ganze Nacht</translation>
    </message>
    <message>
        <source>Evening and night</source>
        <translation>Abend und Nacht</translation>
    </message>
    <message>
        <source>Night and morning</source>
        <translation>Nacht und Morgen</translation>
    </message>
    <message>
        <source>Evening sky</source>
        <translation>Abendhimmel</translation>
    </message>
    <message>
        <source>Morning sky</source>
        <translation>Morgenhimmel</translation>
    </message>
    <message>
        <source>times are local clock times (%1)</source>
        <translation>Zeiten in Ortszeit (%1)</translation>
    </message>
    <message>
        <source>New and Full Moon</source>
        <translation>Neu- und Vollmond</translation>
    </message>
    <message>
        <source>The planets</source>
        <translation>Die Planeten</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Elongation</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Rises</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>Kulmination</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Elongation: the angle from the Sun, east (E) or west (W); planets nearer than %1° are lost in twilight.</source>
        <translation>Elongation: der Winkelabstand von der Sonne, östlich (O) oder westlich (W); Planeten näher als %1° gehen in der Dämmerung unter.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Die Sonne</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Sonnenaufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Sonnenuntergang</translation>
    </message>
    <message>
        <source>The Moon each evening at 21:00</source>
        <translation>Der Mond jeden Abend um 21:00</translation>
    </message>
    <message>
        <source>The sky in %1 %2</source>
        <translation>Der Himmel im %1 %2</translation>
    </message>
    <message>
        <source>Made by Starglass Companion for %1.</source>
        <translation>Erstellt von Starglass Companion für %1.</translation>
    </message>
</context>
<context>
    <name>accessory::frmAbout</name>
    <message>
        <source>December 2026</source>
        <translation>Dezember 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 (nox) version %2, %3</source>
        <translation>%1 (nox) Version %2, %3</translation>
    </message>
    <message>
        <source>The program is provided as is, without any warranty: do not rely on it where harm can come from an error.</source>
        <translation>Das Programm wird ohne jede Gewähr bereitgestellt, wie es ist: Verlassen Sie sich nicht darauf, wo ein Fehler Schaden anrichten kann.</translation>
    </message>
    <message>
        <source>Star chart, city panorama and Moon map pictures drawn by noxpics, the program&apos;s picture tool, from the data credited below.</source>
        <translation>Sternkarte, Stadtpanorama und Mondkarte gezeichnet von noxpics, dem Bildwerkzeug des Programms, aus den unten genannten Daten.</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Entwicklung:</translation>
    </message>
    <message>
        <source>The nox developers</source>
        <translation>Die nox-Entwickler</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später</translation>
    </message>
    <message>
        <source>The credits file CREDITS.txt is missing from the program folder.</source>
        <translation>Die Datei CREDITS.txt mit den Quellenangaben fehlt im Programmordner.</translation>
    </message>
    <message>
        <source>Data and pictures:
</source>
        <translation>Daten und Bilder:
</translation>
    </message>
    <message>
        <source>Time zone: GMT+</source>
        <translation>Zeitzone: GMT+</translation>
    </message>
    <message>
        <source>Time zone: GMT</source>
        <translation>Zeitzone: GMT</translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Länge: </translation>
    </message>
    <message>
        <source>Altitude: </source>
        <translation>Höhe: </translation>
    </message>
    <message>
        <source>Daylight saving: </source>
        <translation>Sommerzeit: </translation>
    </message>
</context>
<context>
    <name>accessory::frmBrowser</name>
    <message>
        <source>The monthly sky page cannot be shown: the web page component of the program is missing or damaged. Install the program again.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Die Seite „Himmel im Monat“ kann nicht angezeigt werden: Die Webseiten-Komponente des Programms fehlt oder ist beschädigt. Installieren Sie das Programm neu.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:sans-serif&quot;&gt;&lt;h2&gt;The monthly sky page is missing&lt;/h2&gt;&lt;p&gt;There is no nitesky.html in the program folder, and the page for this month could not be written to %1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:sans-serif&quot;&gt;&lt;h2&gt;Die Seite „Himmel im Monat“ fehlt&lt;/h2&gt;&lt;p&gt;Im Programmordner gibt es keine nitesky.html, und die Seite für diesen Monat konnte nicht nach %1 geschrieben werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>Ihren Ort</translation>
    </message>
</context>
<context>
    <name>accessory::frmVideo</name>
    <message>
        <source>Webcam Monitor</source>
        <translation>Webcam-Monitor</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>Save a frame</source>
        <translation>Ein Bild speichern</translation>
    </message>
    <message>
        <source>Camera control</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>FL = </source>
        <translation>BW = </translation>
    </message>
    <message>
        <source>The clip </source>
        <translation>Der Clip </translation>
    </message>
    <message>
        <source> could not be completed: </source>
        <translation> konnte nicht abgeschlossen werden: </translation>
    </message>
    <message>
        <source>Preview OFF  </source>
        <translation>Vorschau AUS  </translation>
    </message>
    <message>
        <source>The video capture device stopped: </source>
        <translation>Das Videogerät hat angehalten: </translation>
    </message>
    <message>
        <source> was closed with the frames recorded so far.</source>
        <translation> wurde mit den bisher aufgenommenen Bildern geschlossen.</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Videoformat</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Videokompression</translation>
    </message>
    <message>
        <source>Video Display</source>
        <translation>Videoanzeige</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Aufnahme</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>A&amp;nzeige</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Automatisch zentrieren</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>%1 f/s</source>
        <translation>%1 B/s</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>No Video Capture Device found!</source>
        <translation>Kein Videogerät gefunden!</translation>
    </message>
    <message>
        <source>The video capture device could not be started.</source>
        <translation>Das Videogerät konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Preview ON (</source>
        <translation>Vorschau AN (</translation>
    </message>
    <message>
        <source>Preview (</source>
        <translation>Vorschau (</translation>
    </message>
    <message>
        <source>fps)  </source>
        <translation>B/s)  </translation>
    </message>
    <message>
        <source>FOV: </source>
        <translation>Bildfeld: </translation>
    </message>
    <message>
        <source> arc min  </source>
        <translation> Bogenmin.  </translation>
    </message>
    <message>
        <source>Scale: --</source>
        <translation>Maßstab: --</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Maßstab: </translation>
    </message>
    <message>
        <source>Recording could not start: the folder </source>
        <translation>Die Aufnahme konnte nicht beginnen: Der Ordner </translation>
    </message>
    <message>
        <source> cannot be used (</source>
        <translation> ist nicht nutzbar (</translation>
    </message>
    <message>
        <source>Capturing video to </source>
        <translation>Video wird aufgenommen nach </translation>
    </message>
    <message>
        <source> ...press Esc to stop.  </source>
        <translation> … Esc beendet.  </translation>
    </message>
    <message>
        <source>Recording to </source>
        <translation>Die Aufnahme nach </translation>
    </message>
    <message>
        <source> could not start</source>
        <translation> konnte nicht beginnen</translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation>: Der Ordner </translation>
    </message>
    <message>
        <source>There is no frame to save yet.</source>
        <translation>Es gibt noch kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Bitmap files (*.BMP)</source>
        <translation>Bitmap-Dateien (*.BMP)</translation>
    </message>
    <message>
        <source>The frame could not be saved to </source>
        <translation>Das Bild konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Webcam monitor for Starglass Companion</source>
        <translation>Webcam-Monitor für Starglass Companion</translation>
    </message>
    <message>
        <source>Written by the nox developers</source>
        <translation>Geschrieben von den nox-Entwicklern</translation>
    </message>
    <message>
        <source>Video capture by </source>
        <translation>Videoaufnahme mit </translation>
    </message>
    <message>
        <source>No Video Capture Device!</source>
        <translation>Kein Videogerät!</translation>
    </message>
    <message>
        <source>Installed Video Capture Devices:</source>
        <translation>Vorhandene Videogeräte:</translation>
    </message>
    <message>
        <source>Please stop recording before closing the webcam.</source>
        <translation>Bitte beenden Sie die Aufnahme, bevor Sie die Webcam schließen.</translation>
    </message>
</context>
<context>
    <name>gui</name>
    <message>
        <source>it is not a regular file (a device, a FIFO or a socket); it was left as it is</source>
        <translation>es ist keine gewöhnliche Datei (ein Gerät, ein FIFO oder ein Socket); sie blieb unverändert</translation>
    </message>
    <message>
        <source>it is a folder; it was left as it is</source>
        <translation>es ist ein Ordner; er blieb unverändert</translation>
    </message>
    <message>
        <source>it is a symbolic link; nothing is written through it and it is not replaced</source>
        <translation>es ist ein symbolischer Link; über ihn wird nichts geschrieben, und er wird nicht ersetzt</translation>
    </message>
    <message>
        <source>it is read-only; it was left as it is</source>
        <translation>die Datei ist schreibgeschützt; sie blieb unverändert</translation>
    </message>
    <message>
        <source>%1 is read-only.<byte value="xd"/>
Replace it all the same?</source>
        <translation>%1 ist schreibgeschützt.<byte value="xd"/>
Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>gui::ClockHost</name>
    <message>
        <source>Clock control not available</source>
        <translation>Uhr nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>gui::DrawSurface</name>
    <message>
        <source>picture missing: %1</source>
        <translation>Bild fehlt: %1</translation>
    </message>
</context>
<context>
    <name>gui::Module</name>
    <message>
        <source>The module %1 could not be loaded: %2</source>
        <translation>Das Modul %1 konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The module %1 was not found in %2.</source>
        <translation>Das Modul %1 wurde in %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(kein Ordner)</translation>
    </message>
</context>
<context>
    <name>gui::NightSwitch</name>
    <message>
        <source>Night mode</source>
        <translation>Nachtmodus</translation>
    </message>
</context>
<context>
    <name>gui::Settings</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>Another program kept the file locked; it was left as it is.</source>
        <translation>Ein anderes Programm hielt die Datei gesperrt; sie blieb unverändert.</translation>
    </message>
    <message>
        <source>The file exists but cannot be read (%1); it was left as it is.</source>
        <translation>Die Datei ist vorhanden, kann aber nicht gelesen werden (%1); sie blieb unverändert.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>gui::SettingsNote</name>
    <message>
        <source>1 telescope</source>
        <translation>1 Teleskop</translation>
    </message>
    <message>
        <source>%1 telescopes</source>
        <translation>%1 Teleskope</translation>
    </message>
    <message>
        <source>1 eyepiece</source>
        <translation>1 Okular</translation>
    </message>
    <message>
        <source>%1 eyepieces</source>
        <translation>%1 Okulare</translation>
    </message>
    <message>
        <source>1 Barlow lens or reducer</source>
        <translation>1 Barlowlinse oder Reducer</translation>
    </message>
    <message>
        <source>%1 Barlow lenses or reducers</source>
        <translation>%1 Barlowlinsen oder Reducer</translation>
    </message>
    <message>
        <source>the city</source>
        <translation>die Stadt</translation>
    </message>
    <message>
        <source>the daylight-saving choice</source>
        <translation>die Sommerzeiteinstellung</translation>
    </message>
    <message>
        <source>night mode</source>
        <translation>der Nachtmodus</translation>
    </message>
    <message>
        <source>the optical path</source>
        <translation>der Strahlengang</translation>
    </message>
    <message>
        <source>the field&apos;s view</source>
        <translation>die Feldansicht</translation>
    </message>
    <message>
        <source>the webcam</source>
        <translation>die Webcam</translation>
    </message>
    <message>
        <source>the webcam&apos;s focal length</source>
        <translation>die Brennweite der Webcam</translation>
    </message>
</context>
<context>
    <name>horadial::MultiClock</name>
    <message>
        <source>UT</source>
        <translation>UT</translation>
    </message>
    <message>
        <source>Universal Time (GMT)</source>
        <translation>Weltzeit (GMT)</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>STZ</translation>
    </message>
    <message>
        <source>Sidereal Time (RA on meridian)</source>
        <translation>Sternzeit (Rektaszension im Meridian)</translation>
    </message>
    <message>
        <source>JD</source>
        <translation>JD</translation>
    </message>
    <message>
        <source>Julian Date</source>
        <translation>Julianisches Datum</translation>
    </message>
</context>
<context>
    <name>mainwin::Startup</name>
    <message>
        <source>An instance is this program is already running.</source>
        <translation>Dieses Programm läuft bereits.</translation>
    </message>
    <message>
        <source>The check for another running copy of this program failed, so it starts without it.<byte value="xd"/>
</source>
        <translation>Die Prüfung auf eine andere laufende Kopie dieses Programms schlug fehl; es startet ohne sie.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>mainwin::frmEquipment</name>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Telescopes</source>
        <translation>Teleskope</translation>
    </message>
    <message>
        <source>Aperture mm</source>
        <translation>Öffnung mm</translation>
    </message>
    <message>
        <source>Focal mm</source>
        <translation>Brennweite mm</translation>
    </message>
    <message>
        <source>Eyepieces</source>
        <translation>Okulare</translation>
    </message>
    <message>
        <source>Field °</source>
        <translation>Feld °</translation>
    </message>
    <message>
        <source>Barlow lenses and reducers</source>
        <translation>Barlowlinsen und Reducer</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Optical path</source>
        <translation>Strahlengang</translation>
    </message>
    <message>
        <source>Straight through</source>
        <translation>Geradeaus</translation>
    </message>
    <message>
        <source>90° mirror diagonal</source>
        <translation>90°-Zenitspiegel</translation>
    </message>
    <message>
        <source>Erecting prism</source>
        <translation>Umkehrprisma</translation>
    </message>
    <message>
        <source>Field drawn</source>
        <translation>Feldansicht</translation>
    </message>
    <message>
        <source>North up</source>
        <translation>Norden oben</translation>
    </message>
    <message>
        <source>As seen in the eyepiece</source>
        <translation>Wie im Okular</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>True field: </source>
        <translation>Wahres Feld: </translation>
    </message>
    <message>
        <source>Exit pupil: </source>
        <translation>Austrittspupille: </translation>
    </message>
    <message>
        <source>Highest useful magnification: </source>
        <translation>Höchste sinnvolle Vergrößerung: </translation>
    </message>
    <message>
        <source>Faintest star: </source>
        <translation>Schwächster Stern: </translation>
    </message>
    <message>
        <source> mag</source>
        <translation> mag</translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation>Auflösung: </translation>
    </message>
    <message>
        <source>The telescope needs a name.</source>
        <translation>Das Teleskop braucht einen Namen.</translation>
    </message>
    <message>
        <source>The eyepiece needs a name.</source>
        <translation>Das Okular braucht einen Namen.</translation>
    </message>
    <message>
        <source>The Barlow lens or reducer needs a name.</source>
        <translation>Die Barlowlinse oder der Reducer braucht einen Namen.</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Öffnung</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Eyepiece focal length</source>
        <translation>Okularbrennweite</translation>
    </message>
    <message>
        <source>Apparent field</source>
        <translation>Scheinbares Feld</translation>
    </message>
    <message>
        <source>The exit pupil is wider than the eye&apos;s pupil: part of the light is lost and the sky looks brighter. Use a shorter eyepiece.</source>
        <translation>Die Austrittspupille ist weiter als die Pupille des Auges: Ein Teil des Lichts geht verloren, und der Himmel wirkt heller. Nehmen Sie ein kürzeres Okular.</translation>
    </message>
    <message>
        <source>More magnification than this telescope can use: the view gets larger but not sharper. Use a longer eyepiece.</source>
        <translation>Mehr Vergrößerung, als dieses Teleskop nutzen kann: Das Bild wird größer, aber nicht schärfer. Nehmen Sie ein längeres Okular.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3%4.</source>
        <translation>%1 muss zwischen %2 und %3%4 liegen.</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montierung</translation>
    </message>
    <message>
        <source>Alt-azimuth (zenith up)</source>
        <translation>Azimutal (Zenit oben)</translation>
    </message>
    <message>
        <source>Equatorial (pole up)</source>
        <translation>Parallaktisch (Pol oben)</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Sucher</translation>
    </message>
    <message>
        <source>Optical finder</source>
        <translation>Optischer Sucher</translation>
    </message>
    <message>
        <source>Red-dot sight</source>
        <translation>Leuchtpunktsucher</translation>
    </message>
    <message>
        <source> (for this run)</source>
        <translation> (für diese Sitzung)</translation>
    </message>
</context>
<context>
    <name>mainwin::frmMain</name>
    <message>
        <source>The tool windows (Escape)</source>
        <translation>Die Werkzeugfenster (Esc)</translation>
    </message>
    <message>
        <source>Back one day (Ctrl+[); back one sidereal day: Ctrl+Shift+[</source>
        <translation>Einen Tag zurück (Strg+[); einen Sterntag zurück: Strg+Umschalt+[</translation>
    </message>
    <message>
        <source>Back one hour ([)</source>
        <translation>Eine Stunde zurück ([)</translation>
    </message>
    <message>
        <source>Back ten minutes (Shift+[)</source>
        <translation>Zehn Minuten zurück (Umschalt+[)</translation>
    </message>
    <message>
        <source>Back one minute (Alt+[)</source>
        <translation>Eine Minute zurück (Alt+[)</translation>
    </message>
    <message>
        <source>Forward one minute (Alt+])</source>
        <translation>Eine Minute vor (Alt+])</translation>
    </message>
    <message>
        <source>Forward ten minutes (Shift+])</source>
        <translation>Zehn Minuten vor (Umschalt+])</translation>
    </message>
    <message>
        <source>Forward one hour (])</source>
        <translation>Eine Stunde vor (])</translation>
    </message>
    <message>
        <source>Forward one day (Ctrl+]); forward one sidereal day: Ctrl+Shift+]</source>
        <translation>Einen Tag vor (Strg+]); einen Sterntag vor: Strg+Umschalt+]</translation>
    </message>
    <message>
        <source>Switch between the present and the picked date; Ctrl+Home returns to the present</source>
        <translation>Zwischen Gegenwart und gewähltem Datum wechseln; Strg+Pos1 kehrt zur Gegenwart zurück</translation>
    </message>
    <message>
        <source>For best accuracy please select a year between 1900 and 2100.</source>
        <translation>Für beste Genauigkeit wählen Sie bitte ein Jahr zwischen 1900 und 2100.</translation>
    </message>
    <message>
        <source>Field: </source>
        <translation>Feld: </translation>
    </message>
    <message>
        <source>%1° from the Sun — never aim a telescope near the Sun</source>
        <translation>%1° von der Sonne – nie ein Teleskop in Sonnennähe richten</translation>
    </message>
    <message>
        <source>N</source>
        <translation type="vanished">N</translation>
    </message>
    <message>
        <source>E</source>
        <translation type="vanished">O</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Type to search the city list</source>
        <translation>Tippen, um in der Städteliste zu suchen</translation>
    </message>
    <message>
        <source>NO DST</source>
        <translation>KEINE SZ</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>SZ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Moon Phases Simulation</source>
        <translation>Mondphasen-Simulation</translation>
    </message>
    <message>
        <source>Moon Calendar</source>
        <translation>Mondkalender</translation>
    </message>
    <message>
        <source>Moon Map</source>
        <translation>Mondkarte</translation>
    </message>
    <message>
        <source>Galilean Moons</source>
        <translation>Galileische Monde</translation>
    </message>
    <message>
        <source>Moon Details</source>
        <translation>Monddetails</translation>
    </message>
    <message>
        <source>Monthly Sky</source>
        <translation>Himmel im Monat</translation>
    </message>
    <message>
        <source>Planets Chart</source>
        <translation>Planetenkarte</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Heute Nacht</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Starglass View</source>
        <translation>Starglass-Ansicht</translation>
    </message>
    <message>
        <source>RISE/SET</source>
        <translation>AUF-/UNTERGANG</translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation>Aufg.:</translation>
    </message>
    <message>
        <source>Transit:</source>
        <translation>Kulm.:</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Unterg.:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Sun rise and set times for 26 days</source>
        <translation>Sonnenauf- und -untergänge für 26 Tage</translation>
    </message>
    <message>
        <source>Moon rise and set times for 26 days</source>
        <translation>Mondauf- und -untergänge für 26 Tage</translation>
    </message>
    <message>
        <source>MAX ELEVATION</source>
        <translation>MAX. HÖHE</translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation>HÖHE</translation>
    </message>
    <message>
        <source>AZIMUTH</source>
        <translation>AZIMUT</translation>
    </message>
    <message>
        <source>Sun ephemerides</source>
        <translation>Sonnenephemeriden</translation>
    </message>
    <message>
        <source>Deep-sky objects</source>
        <translation>Deep-Sky-Objekte</translation>
    </message>
    <message>
        <source>Deep sky</source>
        <translation>Deep-Sky</translation>
    </message>
    <message>
        <source>City database corrupt or not found. Can&apos;t start the program without it.</source>
        <translation>Städtedatenbank beschädigt oder nicht gefunden. Ohne sie kann das Programm nicht starten.</translation>
    </message>
    <message>
        <source>Daylight saving as the city&apos;s time zone has it: in effect</source>
        <translation>Sommerzeit nach der Zeitzone der Stadt: in Kraft</translation>
    </message>
    <message>
        <source>Daylight saving as the city&apos;s time zone has it: not in effect</source>
        <translation>Sommerzeit nach der Zeitzone der Stadt: nicht in Kraft</translation>
    </message>
    <message>
        <source>Equipment...</source>
        <translation>Ausrüstung …</translation>
    </message>
    <message>
        <source>Sunrise: </source>
        <translation>Aufgang: </translation>
    </message>
    <message>
        <source>Sunset: </source>
        <translation>Untergang: </translation>
    </message>
    <message>
        <source>Azimuth of rise: </source>
        <translation>Azimut des Aufgangs: </translation>
    </message>
    <message>
        <source>Azimuth of set: </source>
        <translation>Azimut des Untergangs: </translation>
    </message>
    <message>
        <source>Moon age: </source>
        <translation>Mondalter: </translation>
    </message>
    <message>
        <source> Days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>RA: </source>
        <translation>RA: </translation>
    </message>
    <message>
        <source>  Dec: </source>
        <translation>  Dekl.: </translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Entfernung: </translation>
    </message>
    <message>
        <source> ly</source>
        <translation> Lj</translation>
    </message>
    <message>
        <source>  Size: </source>
        <translation>  Größe: </translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Helligkeit: </translation>
    </message>
    <message>
        <source> AU</source>
        <translation> AE</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Phase: </translation>
    </message>
    <message>
        <source>  Magnitude: </source>
        <translation>  Helligkeit: </translation>
    </message>
    <message>
        <source>Light time: </source>
        <translation>Lichtlaufzeit: </translation>
    </message>
    <message>
        <source>Selected Date</source>
        <translation>Gewähltes Datum</translation>
    </message>
    <message>
        <source>Sun Ephemerides</source>
        <translation>Sonnenephemeriden</translation>
    </message>
    <message>
        <source>AU</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>Azimuth: </source>
        <translation>Azimut: </translation>
    </message>
    <message>
        <source>  Altitude: </source>
        <translation>  Höhe: </translation>
    </message>
    <message>
        <source>  Rise: </source>
        <translation>  Aufgang: </translation>
    </message>
    <message>
        <source>  Set: </source>
        <translation>  Untergang: </translation>
    </message>
    <message>
        <source>Moon Rise and Set Times</source>
        <translation>Mondauf- und -untergänge</translation>
    </message>
    <message>
        <source>Sun Rise and Set Times</source>
        <translation>Sonnenauf- und -untergänge</translation>
    </message>
    <message>
        <source>   Dec: </source>
        <translation>   Dekl.: </translation>
    </message>
    <message>
        <source>   Altitude: </source>
        <translation>   Höhe: </translation>
    </message>
    <message>
        <source>Ecliptical Longitude: </source>
        <translation>Ekliptikale Länge: </translation>
    </message>
    <message>
        <source>   Latitude: </source>
        <translation>   Breite: </translation>
    </message>
    <message>
        <source>above horizon</source>
        <translation>über dem Horizont</translation>
    </message>
    <message>
        <source>below horizon</source>
        <translation>unter dem Horizont</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Sucher</translation>
    </message>
    <message>
        <source>The finder chart of the chosen object</source>
        <translation>Die Aufsuchkarte des gewählten Objekts</translation>
    </message>
    <message>
        <source>%1 occurs twice; taken as the first, %2</source>
        <translation>%1 kommt zweimal vor; genommen wird das erste Mal, %2</translation>
    </message>
    <message>
        <source>%1 does not exist (the clocks skip %2 min); taken as %3</source>
        <translation>%1 gibt es nicht (die Uhren springen %2 min vor); genommen wird %3</translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonData</name>
    <message>
        <source>Simulates the moon phases in daily intervals at 00:00 local time.   </source>
        <translation>Simuliert die Mondphasen in Tagesschritten um 00:00 Ortszeit.   </translation>
    </message>
    <message>
        <source>Go to a previous [Prev] or following [Next] month. Tap on [This] to reset to the present month. The value at the bottom left of each field denotes the moon age, the value at the bottom right the disk diameter of the moon in minutes of arc. At the top right is the altitude of the moon in degrees. All values are for 00:00 midnight local time.</source>
        <translation>Zum vorigen [Zurück] oder nächsten [Weiter] Monat gehen. [Heute] kehrt zum laufenden Monat zurück. Der Wert unten links in jedem Feld ist das Mondalter, der Wert unten rechts der Scheibendurchmesser des Mondes in Bogenminuten. Oben rechts steht die Höhe des Mondes in Grad. Alle Werte gelten für 00:00 Uhr Ortszeit.</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source> Simulation Control </source>
        <translation> Simulationssteuerung </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Moon Phases Simulation</source>
        <translation>Mondphasen-Simulation</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Moon Age: </source>
        <translation>Mondalter: </translation>
    </message>
    <message>
        <source> - 00:00 LT</source>
        <translation> – 00:00 OZ</translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Entfernung: </translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Phase: </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Durchmesser: </translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Helligkeit: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Länge: </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>d</source>
        <comment>days of the Moon&apos;s age</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>%1 %2, altitude %3, age %4 days, diameter %5</source>
        <translation>%1, %2., Höhe %3, Alter %4 Tage, Durchmesser %5</translation>
    </message>
    <message>
        <source>Moon calendar </source>
        <translation>Mondkalender </translation>
    </message>
    <message>
        <source>Print calendar...</source>
        <translation>Kalender drucken …</translation>
    </message>
    <message>
        <source>Save calendar as PDF...</source>
        <translation>Kalender als PDF speichern …</translation>
    </message>
    <message>
        <source>Save calendar as PDF</source>
        <translation>Kalender als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The calendar could not be saved.</source>
        <translation>Der Kalender konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>New Moon: </source>
        <translation>Neumond: </translation>
    </message>
    <message>
        <source>First Quarter: </source>
        <translation>Erstes Viertel: </translation>
    </message>
    <message>
        <source>Full Moon: </source>
        <translation>Vollmond: </translation>
    </message>
    <message>
        <source>Last Quarter: </source>
        <translation>Letztes Viertel: </translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonDetails</name>
    <message>
        <source>Moon Details</source>
        <translation>Monddetails</translation>
    </message>
    <message>
        <source>APOGEE</source>
        <translation>APOGÄUM</translation>
    </message>
    <message>
        <source>PERIGEE</source>
        <translation>PERIGÄUM</translation>
    </message>
    <message>
        <source>New/Full</source>
        <translation>Neu/Voll</translation>
    </message>
    <message>
        <source> Dist: </source>
        <translation> Entf.: </translation>
    </message>
    <message>
        <source> Phase: </source>
        <translation> Phase: </translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tagen</translation>
    </message>
    <message>
        <source>Next Full Moon in  </source>
        <translation>Vollmond in  </translation>
    </message>
    <message>
        <source>Next New Moon in </source>
        <translation>Neumond in </translation>
    </message>
    <message>
        <source>Next Full Moon in </source>
        <translation>Vollmond in </translation>
    </message>
    <message>
        <source>Moon rise: </source>
        <translation>Mondaufgang:   </translation>
    </message>
    <message>
        <source>Moon set:  </source>
        <translation>Monduntergang: </translation>
    </message>
    <message>
        <source>New Moon: </source>
        <translation>Neumond: </translation>
    </message>
    <message>
        <source> LT</source>
        <translation> OZ</translation>
    </message>
    <message>
        <source>Full Moon: </source>
        <translation>Vollmond: </translation>
    </message>
    <message>
        <source> New and Full Moons</source>
        <translation> Neu- und Vollmonde</translation>
    </message>
    <message>
        <source>Near the terminator: no named feature</source>
        <translation>An der Licht-Schatten-Grenze: keine benannte Formation</translation>
    </message>
    <message>
        <source>Near the terminator: %1</source>
        <translation>An der Licht-Schatten-Grenze: %1</translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonMap</name>
    <message>
        <source>As seen in the eyepiece (the optical path chosen in Equipment)</source>
        <translation>Wie im Okular (der unter Ausrüstung gewählte Strahlengang)</translation>
    </message>
    <message>
        <source>Map of the Moon</source>
        <translation>Karte des Mondes</translation>
    </message>
</context>
<context>
    <name>moonwin::frmSMClock</name>
    <message>
        <source>Civil Twilight Begin: </source>
        <translation>Bürgerl. Dämmerung Beginn: </translation>
    </message>
    <message>
        <source>Civil Twilight End: </source>
        <translation>Bürgerl. Dämmerung Ende: </translation>
    </message>
    <message>
        <source>Nautical Twilight Begin: </source>
        <translation>Naut. Dämmerung Beginn: </translation>
    </message>
    <message>
        <source>Nautical Twilight End: </source>
        <translation>Naut. Dämmerung Ende: </translation>
    </message>
    <message>
        <source>Astronomical Twilight Begin: </source>
        <translation>Astron. Dämmerung Beginn: </translation>
    </message>
    <message>
        <source>Astronomical Twilight End: </source>
        <translation>Astron. Dämmerung Ende: </translation>
    </message>
    <message>
        <source>Sunrise: </source>
        <translation>Sonnenaufgang: </translation>
    </message>
    <message>
        <source>Sunset: </source>
        <translation>Sonnenuntergang: </translation>
    </message>
    <message>
        <source>Sun above the horizon all day</source>
        <translation>Sonne den ganzen Tag über dem Horizont</translation>
    </message>
    <message>
        <source>Sun below the horizon all day</source>
        <translation>Sonne den ganzen Tag unter dem Horizont</translation>
    </message>
    <message>
        <source>Moonrise: </source>
        <translation>Mondaufgang: </translation>
    </message>
    <message>
        <source>Moonset: </source>
        <translation>Monduntergang: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>MMMM dd, yyyy (dddd)</source>
        <comment>date format of the date button</comment>
        <translation>dd. MMMM yyyy (dddd)</translation>
    </message>
    <message>
        <source>Sunrise:     </source>
        <translation>Sonnenaufgang:   </translation>
    </message>
    <message>
        <source>Sunset:      </source>
        <translation>Sonnenuntergang: </translation>
    </message>
    <message>
        <source>Day hours:   </source>
        <translation>Tagstunden:      </translation>
    </message>
    <message>
        <source>Night hours: </source>
        <translation>Nachtstunden:    </translation>
    </message>
    <message>
        <source>Moonrise:    </source>
        <translation>Mondaufgang:   </translation>
    </message>
    <message>
        <source>Moonset:     </source>
        <translation>Monduntergang: </translation>
    </message>
    <message>
        <source>Moon age:    </source>
        <translation>Mondalter:     </translation>
    </message>
    <message>
        <source> Moon phase: </source>
        <translation> Mondphase:    </translation>
    </message>
    <message>
        <source>Sun - Moon Clock</source>
        <translation>Sonne-Mond-Uhr</translation>
    </message>
</context>
<context>
    <name>skywin::frmChart</name>
    <message>
        <source>%1, R.A. %2, Dec %3, altitude %4, azimuth %5</source>
        <translation>%1, RA %2, Dekl. %3, Höhe %4, Azimut %5</translation>
    </message>
    <message>
        <source>R.A.: </source>
        <translation>RA: </translation>
    </message>
    <message>
        <source>  Dec: </source>
        <translation>  Dekl.: </translation>
    </message>
    <message>
        <source>Azm: </source>
        <translation>Azimut: </translation>
    </message>
    <message>
        <source>  Alt: </source>
        <translation>  Höhe: </translation>
    </message>
    <message>
        <source>Ecl Longitude: </source>
        <translation>Ekl. Länge: </translation>
    </message>
    <message>
        <source>   Latitude: </source>
        <translation>   Breite: </translation>
    </message>
</context>
<context>
    <name>skywin::frmFinder</name>
    <message>
        <source>Finder</source>
        <translation>Sucher</translation>
    </message>
    <message>
        <source>Never aim a telescope at the Sun</source>
        <translation>Nie ein Teleskop auf die Sonne richten</translation>
    </message>
    <message>
        <source>Nothing called “%1”</source>
        <translation>Nichts namens „%1“</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>M13, NGC 869, Vega, Jupiter ...</source>
        <translation>M13, NGC 869, Vega, Jupiter …</translation>
    </message>
    <message>
        <source>A planet, a deep-sky object (M13, NGC 869, Caldwell 14, a common name) or a star (a name, a Bayer letter, a HIP number)</source>
        <translation>Ein Planet, ein Deep-Sky-Objekt (M13, NGC 869, Caldwell 14, ein Eigenname) oder ein Stern (ein Name, ein Bayer-Buchstabe, eine HIP-Nummer)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Wheel or + and - zoom; drag or the arrow keys move the chart; Home centres the target</source>
        <translation>Mausrad oder + und - zoomen; Ziehen oder die Pfeiltasten verschieben die Karte; Pos1 zentriert das Ziel</translation>
    </message>
    <message>
        <source>Star-hop route</source>
        <translation>Starhopping-Route</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Vergrößern (+)</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Verkleinern (-)</translation>
    </message>
    <message>
        <source>Centre the target</source>
        <translation>Ziel zentrieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>mag %1</source>
        <translation>%1 mag</translation>
    </message>
    <message>
        <source>altitude %1°, azimuth %2°</source>
        <translation>Höhe %1°, Azimut %2°</translation>
    </message>
    <message>
        <source>Stars to magnitude %1: the telescope reaches %2 under this sky, the finder %3.</source>
        <translation>Sterne bis %1 mag: Das Teleskop erreicht unter diesem Himmel %2 mag, der Sucher %3 mag.</translation>
    </message>
    <message>
        <source>The target is below the horizon.</source>
        <translation>Das Ziel steht unter dem Horizont.</translation>
    </message>
    <message>
        <source>Orange: the red-dot sight&apos;s rings.</source>
        <translation>Orange: die Ringe des Leuchtpunktsuchers.</translation>
    </message>
    <message>
        <source>Orange: the finder&apos;s field (%1°).</source>
        <translation>Orange: das Feld des Suchers (%1°).</translation>
    </message>
    <message>
        <source>Blue: the field of each eyepiece.</source>
        <translation>Blau: das Feld jedes Okulars.</translation>
    </message>
    <message>
        <source>The directions are the naked eye&apos;s, the zenith up; the chart shows the sky turned as the telescope shows it.</source>
        <translation>Die Richtungen gelten für das bloße Auge, mit dem Zenit oben; die Karte zeigt den Himmel so gedreht, wie das Teleskop ihn zeigt.</translation>
    </message>
    <message>
        <source>Finder chart: %1</source>
        <translation>Aufsuchkarte: %1</translation>
    </message>
    <message>
        <source>stars to magnitude %1; field %2°</source>
        <translation>Sterne bis %1 mag; Feld %2°</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>nach rechts oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>nach rechts unten</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>nach links unten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>nach links oben</translation>
    </message>
    <message>
        <source>a star of mag %1</source>
        <translation>Stern (%1 mag)</translation>
    </message>
    <message>
        <source>%1 (mag %2)</source>
        <translation>%1 (%2 mag)</translation>
    </message>
    <message>
        <source>%1. Start at %2</source>
        <translation>%1. Start bei %2</translation>
    </message>
    <message>
        <source>%1. From %2 move %3° %4, to %5</source>
        <translation>%1. Von %2 aus %3° %4 zu %5</translation>
    </message>
    <message>
        <source>%1. From %2 move %3° toward the %4, to %5</source>
        <translation>%1. Von %2 aus %3° %4 zu %5</translation>
    </message>
</context>
<context>
    <name>skywin::frmGalilean</name>
    <message>
        <source>As seen in the eyepiece</source>
        <translation>Wie im Okular</translation>
    </message>
    <message>
        <source>The chart as the optical path chosen in Equipment shows it</source>
        <translation>Die Karte, wie der unter Ausrüstung gewählte Strahlengang sie zeigt</translation>
    </message>
    <message>
        <source>North up, east left</source>
        <translation>Norden oben, Osten links</translation>
    </message>
    <message>
        <source>North up, east right</source>
        <translation>Norden oben, Osten rechts</translation>
    </message>
    <message>
        <source>South up, east left</source>
        <translation>Süden oben, Osten links</translation>
    </message>
    <message>
        <source>South up, east right</source>
        <translation>Süden oben, Osten rechts</translation>
    </message>
    <message>
        <source>The Galilean Moons</source>
        <translation>Die Galileischen Monde</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Binoculars</source>
        <translation>Fernglas</translation>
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
        <translation>Bahnansicht</translation>
    </message>
    <message>
        <source>Chart View</source>
        <translation>Kartenansicht</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Real View</source>
        <translation>Echte Ansicht</translation>
    </message>
    <message>
        <source> LT - </source>
        <translation> OZ – </translation>
    </message>
    <message>
        <source> UT -  </source>
        <translation> UT –  </translation>
    </message>
    <message>
        <source>Altitude: </source>
        <translation>Höhe: </translation>
    </message>
    <message>
        <source>  Central Meridian: </source>
        <translation>  Zentralmeridian: </translation>
    </message>
    <message>
        <source>  Central Latitude: </source>
        <translation>  Zentralbreite: </translation>
    </message>
    <message>
        <source>View onto North</source>
        <translation>Blick auf den Nordpol</translation>
    </message>
    <message>
        <source>Edge on</source>
        <translation>Kantenansicht</translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Durchmesser: </translation>
    </message>
    <message>
        <source>Orbit Period: </source>
        <translation>Umlaufzeit: </translation>
    </message>
    <message>
        <source> d</source>
        <translation> T</translation>
    </message>
    <message>
        <source>Moon size: </source>
        <translation>Mondgröße: </translation>
    </message>
    <message>
        <source>Jupiter size: </source>
        <translation>Jupitergröße: </translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Entfernung: </translation>
    </message>
    <message>
        <source> AU</source>
        <translation> AE</translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Helligkeit: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Phase: </translation>
    </message>
    <message>
        <source>North is up</source>
        <translation>Norden ist oben</translation>
    </message>
    <message>
        <source>South is up</source>
        <translation>Süden ist oben</translation>
    </message>
</context>
<context>
    <name>skywin::frmStarData</name>
    <message>
        <source>Designation</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>HIP Catalog Nr.</source>
        <translation>HIP-Katalognr.</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Sternbild</translation>
    </message>
    <message>
        <source>R.A. 1991.25:</source>
        <translation>RA 1991,25:</translation>
    </message>
    <message>
        <source>Dec. 1991.25:</source>
        <translation>Dekl. 1991,25:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Entfernung:</translation>
    </message>
    <message>
        <source>Vis. magnitude:</source>
        <translation>Scheinb. Helligk.:</translation>
    </message>
    <message>
        <source>Luminosity:</source>
        <translation>Leuchtkraft:</translation>
    </message>
    <message>
        <source>Abs. magnitude:</source>
        <translation>Abs. Helligkeit:</translation>
    </message>
    <message>
        <source>Sun magnitude:</source>
        <translation>Sonnenhelligkeit:</translation>
    </message>
    <message>
        <source>B-V color index:</source>
        <translation>Farbindex B-V:</translation>
    </message>
    <message>
        <source>Spectral class:</source>
        <translation>Spektralklasse:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Azimuth:</source>
        <translation>Azimut:</translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation>Aufgang:</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Untergang:</translation>
    </message>
    <message>
        <source>Transit:</source>
        <translation>Kulmination:</translation>
    </message>
    <message>
        <source>Radial velocity:</source>
        <translation>Radialgeschw.:</translation>
    </message>
    <message>
        <source>PM RA:</source>
        <translation>EB RA:</translation>
    </message>
    <message>
        <source>PM Dec:</source>
        <translation>EB Dekl.:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Hertzsprung-Russel Diagram</source>
        <translation>Hertzsprung-Russell-Diagramm</translation>
    </message>
    <message>
        <source>Spectral Classes</source>
        <translation>Spektralklassen</translation>
    </message>
    <message>
        <source>Star Proper Motion</source>
        <translation>Eigenbewegung</translation>
    </message>
    <message>
        <source>&lt; Less</source>
        <translation>&lt; Weniger</translation>
    </message>
    <message>
        <source>More &gt;</source>
        <translation>Mehr &gt;</translation>
    </message>
    <message>
        <source>Star %1 cannot be read from %2%3</source>
        <translation>Stern %1 kann nicht aus %2 gelesen werden%3</translation>
    </message>
    <message>
        <source>x Sun</source>
        <translation>x Sonne</translation>
    </message>
    <message>
        <source>circumpolar</source>
        <translation>zirkumpolar</translation>
    </message>
    <message>
        <source>No star is chosen: click a star on the planets chart, or start nox with --star N.</source>
        <translation>Kein Stern gewählt: Klicken Sie auf einen Stern in der Planetenkarte, oder starten Sie nox mit --star N.</translation>
    </message>
    <message>
        <source>ly</source>
        <comment>light years</comment>
        <translation>Lj</translation>
    </message>
</context>
<context>
    <name>skywin::frmTonight</name>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Am besten</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Hell.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Eyepiece</source>
        <translation>Okular</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Sunset %1 | civil dusk %2 | nautical dusk %3 | astronomical dusk %4
Astronomical dawn %5 | nautical dawn %6 | civil dawn %7 | sunrise %8
%9
Moon: %10, %11, %12% lit, age %13 days. Dark hours (no Sun, no Moon): %14 h%15</source>
        <translation>Sonnenuntergang %1 | bürgerliche Abenddämmerung %2 | nautische %3 | astronomische %4
Astronomische Morgendämmerung %5 | nautische %6 | bürgerliche %7 | Sonnenaufgang %8
%9
Mond: %10, %11, %12 % beleuchtet, Alter %13 Tage. Dunkle Stunden (ohne Sonne und Mond): %14 h%15</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Heute Nacht</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Save as iCalendar</source>
        <translation>Als iCalendar speichern</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The night before</source>
        <translation>Die Nacht davor</translation>
    </message>
    <message>
        <source>The night after</source>
        <translation>Die Nacht danach</translation>
    </message>
    <message>
        <source>Double-click: show it in the main window at its best time</source>
        <translation>Doppelklick: im Hauptfenster zur besten Zeit zeigen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>: the night of </source>
        <translation>: die Nacht vom </translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation>das PDF konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>age %1 d, %2, %3% lit</source>
        <translation>Alter %1 T, %2, %3 % beleuchtet</translation>
    </message>
    <message>
        <source>%1% lit, disc %2&quot;</source>
        <translation>%1 % beleuchtet, Scheibe %2&quot;</translation>
    </message>
    <message>
        <source>moons: %1 east, %2 west</source>
        <translation>Monde: %1 östlich, %2 westlich</translation>
    </message>
    <message>
        <source>moons: %1 east, %2 west, %3 at the disc</source>
        <translation>Monde: %1 östlich, %2 westlich, %3 an der Scheibe</translation>
    </message>
    <message>
        <source>rings open %1°</source>
        <translation>Ringe %1° geöffnet</translation>
    </message>
    <message>
        <source>disc %1&quot;, a star-like dot</source>
        <translation>Scheibe %1&quot;, ein sternartiger Punkt</translation>
    </message>
    <message>
        <source>%1, class %2</source>
        <translation>%1, Klasse %2</translation>
    </message>
    <message>
        <source>%1, %2: larger than the 1.5° field</source>
        <translation>%1, %2: größer als das 1,5°-Feld</translation>
    </message>
    <message>
        <source>%1, %2: fills the 1.5° field</source>
        <translation>%1, %2: füllt das 1,5°-Feld</translation>
    </message>
    <message>
        <source>%1, %2: 1/%3 of the 1.5° field</source>
        <translation>%1, %2: 1/%3 des 1,5°-Feldes</translation>
    </message>
    <message>
        <source>Midnight sun: the Sun stays up all night (lowest %1 at %2)</source>
        <translation>Mitternachtssonne: Die Sonne bleibt die ganze Nacht über dem Horizont (am tiefsten %1 um %2)</translation>
    </message>
    <message>
        <source>No astronomical darkness: the Sun goes down to %1 at %2; only the Moon, planets and bright stars</source>
        <translation>Keine astronomische Dunkelheit: Die Sonne sinkt bis %1 um %2; nur Mond, Planeten und helle Sterne</translation>
    </message>
    <message>
        <source>Polar night without astronomical darkness: the Sun goes down to %1 at %2</source>
        <translation>Polarnacht ohne astronomische Dunkelheit: Die Sonne sinkt bis %1 um %2</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise; the Sun goes down to %1 at %2</source>
        <translation>Polarnacht: Die Sonne geht nicht auf; sie sinkt bis %1 um %2</translation>
    </message>
    <message>
        <source>Dark from %1 to %2</source>
        <translation>Dunkel von %1 bis %2</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>Aufgang %1</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>Untergang %1</translation>
    </message>
    <message>
        <source>Whole night</source>
        <translation>Ganze Nacht</translation>
    </message>
    <message>
        <source>Order by the whole night&apos;s score; unticked, what is worth looking at now and in the coming hours comes first</source>
        <translation>Nach der Wertung der ganzen Nacht ordnen; ohne Haken kommt zuerst, was sich jetzt und in den nächsten Stunden lohnt</translation>
    </message>
    <message>
        <source>Worth looking at now</source>
        <translation>Lohnt sich jetzt</translation>
    </message>
    <message>
        <source>The twilights, the Moon&apos;s phases and the five best targets of the night; the targets I ticked instead, when any is ticked</source>
        <translation>Die Dämmerungen, die Mondphasen und die fünf besten Ziele der Nacht; stattdessen die Ziele, die ich angehakt habe, sobald eines angehakt ist</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Aufsuchen</translation>
    </message>
    <message>
        <source>The finder chart of the chosen target at its best time (Ctrl+F)</source>
        <translation>Die Aufsuchkarte des gewählten Ziels zu seiner besten Zeit (Strg+F)</translation>
    </message>
    <message>
        <source>%1, %2 apart</source>
        <translation>%1, %2 Abstand</translation>
    </message>
    <message>
        <source>Tonight is good for craters along the terminator (day %1)</source>
        <translation>Heute Nacht zeigen sich Krater an der Licht-Schatten-Grenze gut (Tag %1)</translation>
    </message>
    <message>
        <source>Best evenings for craters: %1 to %2</source>
        <translation>Beste Abende für Krater: %1 bis %2</translation>
    </message>
    <message>
        <source>Best mornings for craters: %1 to %2</source>
        <translation>Beste Morgen für Krater: %1 bis %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
</context>
<context>
    <name>skywin::frmWorld</name>
    <message>
        <source>Coordinate Grid</source>
        <translation>Koordinatennetz</translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Länge: </translation>
    </message>
    <message>
        <source>  Latitude: </source>
        <translation>  Breite: </translation>
    </message>
</context>
</TS>
