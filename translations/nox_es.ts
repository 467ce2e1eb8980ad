<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>estrella doble</translation>
    </message>
    <message>
        <source>elliptical galaxy</source>
        <translation>galaxia elíptica</translation>
    </message>
    <message>
        <source>globular cluster</source>
        <translation>cúmulo globular</translation>
    </message>
    <message>
        <source>irregular galaxy</source>
        <translation>galaxia irregular</translation>
    </message>
    <message>
        <source>nebula</source>
        <translation>nebulosa</translation>
    </message>
    <message>
        <source>open cluster</source>
        <translation>cúmulo abierto</translation>
    </message>
    <message>
        <source>planetary nebula</source>
        <translation>nebulosa planetaria</translation>
    </message>
    <message>
        <source>reflection nebula</source>
        <translation>nebulosa de reflexión</translation>
    </message>
    <message>
        <source>spiral galaxy</source>
        <translation>galaxia espiral</translation>
    </message>
    <message>
        <source>star cloud</source>
        <translation>nube estelar</translation>
    </message>
    <message>
        <source>supernova remnant</source>
        <translation>remanente de supernova</translation>
    </message>
</context>
<context>
    <name>DeepSkyName</name>
    <message>
        <source>30 Dor Cluster</source>
        <translation>Cúmulo de 30 Doradus</translation>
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
        <translation>Cúmulo del Pato Salvaje</translation>
    </message>
    <message>
        <source>Andromeda</source>
        <translation>Galaxia de Andrómeda</translation>
    </message>
    <message>
        <source>Andromeda Galaxy</source>
        <translation>Galaxia de Andrómeda</translation>
    </message>
    <message>
        <source>Antennae Galaxies</source>
        <translation>Galaxias Antena</translation>
    </message>
    <message>
        <source>Barbell Nebula</source>
        <translation>Nebulosa Dumbbell Pequeña</translation>
    </message>
    <message>
        <source>Barnard&apos;s Galaxy</source>
        <translation>Galaxia de Barnard</translation>
    </message>
    <message>
        <source>Barnard&apos;s Merope Nebula</source>
        <translation>Nebulosa de Mérope de Barnard</translation>
    </message>
    <message>
        <source>Bear Claw Nebula</source>
        <translation>Bear Claw Nebula</translation>
    </message>
    <message>
        <source>Beehive</source>
        <translation>El Pesebre</translation>
    </message>
    <message>
        <source>Black Eye Galaxy</source>
        <translation>Galaxia del Ojo Negro</translation>
    </message>
    <message>
        <source>Blackeye Galaxy</source>
        <translation>Galaxia del Ojo Negro</translation>
    </message>
    <message>
        <source>Blinking Planetary</source>
        <translation>Planetaria Parpadeante</translation>
    </message>
    <message>
        <source>Blue Flash Nebula</source>
        <translation>Blue Flash Nebula</translation>
    </message>
    <message>
        <source>Bode&apos;s Galaxy</source>
        <translation>Galaxia de Bode</translation>
    </message>
    <message>
        <source>Bow-Tie nebula</source>
        <translation>Nebulosa Pajarita</translation>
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
        <translation>Nebulosa de la Burbuja</translation>
    </message>
    <message>
        <source>Bug Nebula</source>
        <translation>Nebulosa del Insecto</translation>
    </message>
    <message>
        <source>Butterfly Cluster</source>
        <translation>Cúmulo de la Mariposa</translation>
    </message>
    <message>
        <source>California Nebula</source>
        <translation>Nebulosa California</translation>
    </message>
    <message>
        <source>Carina Nebula</source>
        <translation>Nebulosa de Carina</translation>
    </message>
    <message>
        <source>Caroline&apos;s Cluster</source>
        <translation>Cúmulo de Caroline</translation>
    </message>
    <message>
        <source>Cat&apos;s Eye Galaxy</source>
        <translation>Galaxia Ojo de Gato</translation>
    </message>
    <message>
        <source>Cat&apos;s Eye Nebula</source>
        <translation>Nebulosa Ojo de Gato</translation>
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
        <translation>Nebulosa Omega</translation>
    </message>
    <message>
        <source>chi Persei Cluster</source>
        <translation>χ Persei</translation>
    </message>
    <message>
        <source>Christmas Tree Cluster</source>
        <translation>Cúmulo del Árbol de Navidad</translation>
    </message>
    <message>
        <source>Cigar Galaxy</source>
        <translation>Galaxia del Cigarro</translation>
    </message>
    <message>
        <source>Coalsack Cluster</source>
        <translation>Cúmulo del Saco de Carbón</translation>
    </message>
    <message>
        <source>Cocoon Galaxy</source>
        <translation>Cocoon Galaxy</translation>
    </message>
    <message>
        <source>Cocoon Nebula</source>
        <translation>Nebulosa del Capullo</translation>
    </message>
    <message>
        <source>Coddington&apos;s Nebula</source>
        <translation>Nebulosa de Coddington</translation>
    </message>
    <message>
        <source>Coma Pinwheel</source>
        <translation>Coma Pinwheel</translation>
    </message>
    <message>
        <source>Copeland&apos;s Blue Snowball</source>
        <translation>Bola de Nieve Azul</translation>
    </message>
    <message>
        <source>Crab Nebula</source>
        <translation>Nebulosa del Cangrejo</translation>
    </message>
    <message>
        <source>Crescent Nebula</source>
        <translation>Nebulosa Creciente</translation>
    </message>
    <message>
        <source>Double Cluster</source>
        <translation>Cúmulo Doble de Perseo</translation>
    </message>
    <message>
        <source>Double Double</source>
        <translation>Doble Doble</translation>
    </message>
    <message>
        <source>Dumbbell Nebula</source>
        <translation>Nebulosa de la Haltera</translation>
    </message>
    <message>
        <source>Eagle Nebula</source>
        <translation>Nebulosa del Águila</translation>
    </message>
    <message>
        <source>Eastern Veil Nebula</source>
        <translation>Nebulosa del Velo Oriental</translation>
    </message>
    <message>
        <source>Eight-Burst Nebula</source>
        <translation>Nebulosa del Anillo Sur</translation>
    </message>
    <message>
        <source>Eskimo Nebula</source>
        <translation>Nebulosa del Esquimal</translation>
    </message>
    <message>
        <source>Fireworks Galaxy</source>
        <translation>Galaxia de los Fuegos Artificiales</translation>
    </message>
    <message>
        <source>Flame Nebula</source>
        <translation>Nebulosa de la Llama</translation>
    </message>
    <message>
        <source>Flaming Star Nebula</source>
        <translation>Nebulosa de la Estrella Llameante</translation>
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
        <translation>Fantasma de Júpiter</translation>
    </message>
    <message>
        <source>Great Bird Cluster</source>
        <translation>Great Bird Cluster</translation>
    </message>
    <message>
        <source>Great Hercules Cluster</source>
        <translation>Gran Cúmulo de Hércules</translation>
    </message>
    <message>
        <source>Great Orion Nebula</source>
        <translation>Gran Nebulosa de Orión</translation>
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
        <translation>Nebulosa de la Hélice</translation>
    </message>
    <message>
        <source>Hercules Globular Cluster</source>
        <translation>Gran Cúmulo de Hércules</translation>
    </message>
    <message>
        <source>Herschel&apos;s Jewel Box</source>
        <translation>Joyero</translation>
    </message>
    <message>
        <source>Hind&apos;s Nebula</source>
        <translation>Nebulosa Variable de Hind</translation>
    </message>
    <message>
        <source>Hubble&apos;s Nebula</source>
        <translation>Nebulosa Variable de Hubble</translation>
    </message>
    <message>
        <source>Iris Nebula</source>
        <translation>Nebulosa del Iris</translation>
    </message>
    <message>
        <source>Jewel Box</source>
        <translation>Joyero</translation>
    </message>
    <message>
        <source>Jupiter&apos;s Ghost Nebula</source>
        <translation>Fantasma de Júpiter</translation>
    </message>
    <message>
        <source>Lagoon Nebula</source>
        <translation>Nebulosa de la Laguna</translation>
    </message>
    <message>
        <source>lam Cen Nebula</source>
        <translation>Nebulosa de λ Centauri</translation>
    </message>
    <message>
        <source>Large Magellanic Cloud</source>
        <translation>Gran Nube de Magallanes</translation>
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
        <translation>Nebulosa del Pequeño Fantasma</translation>
    </message>
    <message>
        <source>Lower Sword</source>
        <translation>Lower Sword</translation>
    </message>
    <message>
        <source>Maia Nebula</source>
        <translation>Nebulosa de Maia</translation>
    </message>
    <message>
        <source>Mairan&apos;s Nebula</source>
        <translation>Nebulosa de Mairan</translation>
    </message>
    <message>
        <source>Medusa Galaxy Merger</source>
        <translation>Galaxia Medusa</translation>
    </message>
    <message>
        <source>Merope Nebula</source>
        <translation>Nebulosa de Mérope</translation>
    </message>
    <message>
        <source>Mice Galaxy</source>
        <translation>Galaxias Ratones</translation>
    </message>
    <message>
        <source>Milky Way patch</source>
        <translation>Nube de la Vía Láctea</translation>
    </message>
    <message>
        <source>Miniature Spiral</source>
        <translation>Miniature Spiral</translation>
    </message>
    <message>
        <source>Monkey Head Nebula</source>
        <translation>Nebulosa Cabeza de Mono</translation>
    </message>
    <message>
        <source>Needle Galaxy</source>
        <translation>Galaxia de la Aguja</translation>
    </message>
    <message>
        <source>North America Nebula</source>
        <translation>Nebulosa Norteamérica</translation>
    </message>
    <message>
        <source>Northern Jewel Box</source>
        <translation>Northern Jewel Box</translation>
    </message>
    <message>
        <source>o Velorum Cluster</source>
        <translation>Cúmulo de o Velorum</translation>
    </message>
    <message>
        <source>Omega Centauri</source>
        <translation>Omega Centauri</translation>
    </message>
    <message>
        <source>Omega Nebula</source>
        <translation>Nebulosa Omega</translation>
    </message>
    <message>
        <source>omi Per Cloud</source>
        <translation>Nube de ο Persei</translation>
    </message>
    <message>
        <source>omi Vel Cluster</source>
        <translation>Cúmulo de o Velorum</translation>
    </message>
    <message>
        <source>Orion Nebula</source>
        <translation>Nebulosa de Orión</translation>
    </message>
    <message>
        <source>Outer Limits Galaxy</source>
        <translation>Outer Limits Galaxy</translation>
    </message>
    <message>
        <source>Owl Cluster</source>
        <translation>Cúmulo del Búho</translation>
    </message>
    <message>
        <source>Owl Nebula</source>
        <translation>Nebulosa del Búho</translation>
    </message>
    <message>
        <source>Pearl Cluster</source>
        <translation>Cúmulo de la Perla</translation>
    </message>
    <message>
        <source>Pelican Nebula</source>
        <translation>Nebulosa del Pelícano</translation>
    </message>
    <message>
        <source>Pencil Nebula</source>
        <translation>Nebulosa del Lápiz</translation>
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
        <translation>Galaxia del Molinete</translation>
    </message>
    <message>
        <source>Pleiades</source>
        <translation>Pléyades</translation>
    </message>
    <message>
        <source>Praesepe</source>
        <translation>El Pesebre</translation>
    </message>
    <message>
        <source>Ptolemy&apos;s Cluster</source>
        <translation>Cúmulo de Ptolomeo</translation>
    </message>
    <message>
        <source>Red Spider Nebula</source>
        <translation>Nebulosa de la Araña Roja</translation>
    </message>
    <message>
        <source>rho Oph Nebula</source>
        <translation>Nebulosa de ρ Ophiuchi</translation>
    </message>
    <message>
        <source>Rim Nebula</source>
        <translation>Rim Nebula</translation>
    </message>
    <message>
        <source>Ring Nebula</source>
        <translation>Nebulosa del Anillo</translation>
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
        <translation>Cúmulo de la Roseta</translation>
    </message>
    <message>
        <source>Rosette Nebula</source>
        <translation>Nebulosa de la Roseta</translation>
    </message>
    <message>
        <source>S Nor Cluster</source>
        <translation>Cúmulo de S Normae</translation>
    </message>
    <message>
        <source>Saturn Nebula</source>
        <translation>Nebulosa Saturno</translation>
    </message>
    <message>
        <source>Schmidt&apos;s Nova Cygni</source>
        <translation>Schmidt&apos;s Nova Cygni</translation>
    </message>
    <message>
        <source>Sculptor Filament</source>
        <translation>Galaxia del Escultor</translation>
    </message>
    <message>
        <source>Sculptor Galaxy</source>
        <translation>Galaxia del Escultor</translation>
    </message>
    <message>
        <source>Small Magellanic Cloud</source>
        <translation>Pequeña Nube de Magallanes</translation>
    </message>
    <message>
        <source>Small Sgr Star Cloud</source>
        <translation>Pequeña Nube Estelar de Sagitario</translation>
    </message>
    <message>
        <source>Sombrero</source>
        <translation>Galaxia del Sombrero</translation>
    </message>
    <message>
        <source>Sombrero Galaxy</source>
        <translation>Galaxia del Sombrero</translation>
    </message>
    <message>
        <source>Southern Beehive</source>
        <translation>Pesebre del Sur</translation>
    </message>
    <message>
        <source>Southern Pinwheel</source>
        <translation>Galaxia del Molinete Austral</translation>
    </message>
    <message>
        <source>Southern Pinwheel Galaxy</source>
        <translation>Galaxia del Molinete Austral</translation>
    </message>
    <message>
        <source>Southern Pleiades</source>
        <translation>Pléyades del Sur</translation>
    </message>
    <message>
        <source>Spindle Galaxy</source>
        <translation>Galaxia del Huso</translation>
    </message>
    <message>
        <source>Sunflower Galaxy</source>
        <translation>Galaxia del Girasol</translation>
    </message>
    <message>
        <source>Tarantula Nebula</source>
        <translation>Nebulosa de la Tarántula</translation>
    </message>
    <message>
        <source>Tau Canis Majoris Cluster</source>
        <translation>Cúmulo de τ Canis Majoris</translation>
    </message>
    <message>
        <source>tet Car Cluster</source>
        <translation>Pléyades del Sur</translation>
    </message>
    <message>
        <source>the Guitar</source>
        <translation>the Guitar</translation>
    </message>
    <message>
        <source>the Running Man Nebula</source>
        <translation>Nebulosa del Hombre Corriendo</translation>
    </message>
    <message>
        <source>the War and Peace Nebula</source>
        <translation>Nebulosa Guerra y Paz</translation>
    </message>
    <message>
        <source>the Witch Head Nebula</source>
        <translation>Nebulosa Cabeza de Bruja</translation>
    </message>
    <message>
        <source>Toby Jug Nebula</source>
        <translation>Toby Jug Nebula</translation>
    </message>
    <message>
        <source>Triangulum</source>
        <translation>Galaxia del Triángulo</translation>
    </message>
    <message>
        <source>Triangulum Galaxy</source>
        <translation>Galaxia del Triángulo</translation>
    </message>
    <message>
        <source>Trifid Nebula</source>
        <translation>Nebulosa Trífida</translation>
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
        <translation>Nebulosa del Velo</translation>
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
        <translation>Galaxia de la Ballena</translation>
    </message>
    <message>
        <source>Whirlpool</source>
        <translation>Galaxia del Remolino</translation>
    </message>
    <message>
        <source>Whirlpool Galaxy</source>
        <translation>Galaxia del Remolino</translation>
    </message>
    <message>
        <source>Wild Duck Cluster</source>
        <translation>Cúmulo del Pato Salvaje</translation>
    </message>
    <message>
        <source>Winnecke 4</source>
        <translation>Winnecke 4</translation>
    </message>
    <message>
        <source>Wishing Well Cluster</source>
        <translation>Cúmulo del Pozo de los Deseos</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Urano</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptuno</translation>
    </message>
    <message>
        <source>Io</source>
        <translation>Ío</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Ganymede</source>
        <translation>Ganímedes</translation>
    </message>
    <message>
        <source>Callisto</source>
        <translation>Calisto</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Luna nueva</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>cuarto creciente</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna llena</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>cuarto menguante</translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation>creciente</translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation>gibosa creciente</translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation>gibosa menguante</translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation>menguante</translation>
    </message>
    <message>
        <source>Binary Star</source>
        <translation>Estrella binaria</translation>
    </message>
    <message>
        <source>Omega Nebula</source>
        <translation>Nebulosa Omega</translation>
    </message>
    <message>
        <source>Trifid Nebula</source>
        <translation>Nebulosa Trífida</translation>
    </message>
    <message>
        <source>Great Orion Nebula</source>
        <translation>Nebulosa de Orión</translation>
    </message>
    <message>
        <source>The Pleiades</source>
        <translation>Las Pléyades</translation>
    </message>
    <message>
        <source> +1 day</source>
        <translation> +1 día</translation>
    </message>
    <message>
        <source> -1 day</source>
        <translation> -1 día</translation>
    </message>
    <message>
        <source>too near the Sun</source>
        <translation>demasiado cerca del Sol</translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
</context>
<context>
    <name>accessory::CaptureModule</name>
    <message>
        <source>(not available: %1)</source>
        <translation>(no disponible: %1)</translation>
    </message>
</context>
<context>
    <name>accessory::GstCapture</name>
    <message>
        <source>Test picture</source>
        <translation>Imagen de prueba</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Control de cámara</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Compresión de vídeo</translation>
    </message>
    <message>
        <source>JPEG quality of recorded frames (1 to 100):</source>
        <translation>Calidad JPEG de los fotogramas grabados (1 a 100):</translation>
    </message>
    <message>
        <source>the clip did not close in time</source>
        <translation>el clip no se cerró a tiempo</translation>
    </message>
    <message>
        <source>the stream ended</source>
        <translation>el flujo de vídeo terminó</translation>
    </message>
</context>
<context>
    <name>accessory::MonthlySkyPage</name>
    <message>
        <source>Too near the Sun</source>
        <translation>Demasiado cerca del Sol</translation>
    </message>
    <message>
        <source>All night</source>
        <translation>Toda la noche</translation>
    </message>
    <message>
        <source>Evening and night</source>
        <translation>Tarde y noche</translation>
    </message>
    <message>
        <source>Night and morning</source>
        <translation>Noche y madrugada</translation>
    </message>
    <message>
        <source>Evening sky</source>
        <translation>Cielo vespertino</translation>
    </message>
    <message>
        <source>Morning sky</source>
        <translation>Cielo matutino</translation>
    </message>
    <message>
        <source>times are local clock times (%1)</source>
        <translation>horas locales (%1)</translation>
    </message>
    <message>
        <source>New and Full Moon</source>
        <translation>Lunas nuevas y llenas</translation>
    </message>
    <message>
        <source>The planets</source>
        <translation>Los planetas</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planeta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Elongación</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Rises</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Transits</source>
        <translation>Tránsito</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Puesta</translation>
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
        <translation>Elongación: el ángulo desde el Sol, al este (E) o al oeste (O); los planetas a menos de %1° se pierden en el crepúsculo.</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Puesta</translation>
    </message>
    <message>
        <source>The Moon each evening at 21:00</source>
        <translation>La Luna cada noche a las 21:00</translation>
    </message>
    <message>
        <source>The sky in %1 %2</source>
        <translation>El cielo en %1 de %2</translation>
    </message>
    <message>
        <source>Made by Starglass Companion for %1.</source>
        <translation>Hecho por Starglass Companion para %1.</translation>
    </message>
</context>
<context>
    <name>accessory::frmAbout</name>
    <message>
        <source>December 2026</source>
        <translation>diciembre de 2026</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 (nox) version %2, %3</source>
        <translation>%1 (nox) versión %2, %3</translation>
    </message>
    <message>
        <source>The program is provided as is, without any warranty: do not rely on it where harm can come from an error.</source>
        <translation>El programa se ofrece tal cual, sin ninguna garantía: no confíe en él donde un error pueda causar daños.</translation>
    </message>
    <message>
        <source>Star chart, city panorama and Moon map pictures drawn by noxpics, the program&apos;s picture tool, from the data credited below.</source>
        <translation>Las imágenes del mapa estelar, del panorama de la ciudad y del mapa de la Luna las dibuja noxpics, la herramienta de imágenes del programa, a partir de los datos citados abajo.</translation>
    </message>
    <message>
        <source>Development:</source>
        <translation>Desarrollo:</translation>
    </message>
    <message>
        <source>The nox developers</source>
        <translation>Los desarrolladores de nox</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior</translation>
    </message>
    <message>
        <source>The credits file CREDITS.txt is missing from the program folder.</source>
        <translation>Falta el archivo de créditos CREDITS.txt en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Data and pictures:
</source>
        <translation>Datos e imágenes:
</translation>
    </message>
    <message>
        <source>Time zone: GMT+</source>
        <translation>Zona horaria: GMT+</translation>
    </message>
    <message>
        <source>Time zone: GMT</source>
        <translation>Zona horaria: GMT</translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>Latitud: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Longitud: </translation>
    </message>
    <message>
        <source>Altitude: </source>
        <translation>Altitud: </translation>
    </message>
    <message>
        <source>Daylight saving: </source>
        <translation>Horario de verano: </translation>
    </message>
</context>
<context>
    <name>accessory::frmBrowser</name>
    <message>
        <source>The monthly sky page cannot be shown: the web page component of the program is missing or damaged. Install the program again.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>No se puede mostrar la página del cielo del mes: el componente de páginas web del programa falta o está dañado. Vuelva a instalar el programa.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:sans-serif&quot;&gt;&lt;h2&gt;The monthly sky page is missing&lt;/h2&gt;&lt;p&gt;There is no nitesky.html in the program folder, and the page for this month could not be written to %1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:sans-serif&quot;&gt;&lt;h2&gt;Falta la página del cielo del mes&lt;/h2&gt;&lt;p&gt;No hay ningún nitesky.html en la carpeta del programa y la página de este mes no se pudo escribir en %1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>your place</source>
        <translation>su ubicación</translation>
    </message>
</context>
<context>
    <name>accessory::frmVideo</name>
    <message>
        <source>Webcam Monitor</source>
        <translation>Monitor de webcam</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>Save a frame</source>
        <translation>Guardar un fotograma</translation>
    </message>
    <message>
        <source>Camera control</source>
        <translation>Control de la cámara</translation>
    </message>
    <message>
        <source>FL = </source>
        <translation>Focal = </translation>
    </message>
    <message>
        <source>The clip </source>
        <translation>El clip </translation>
    </message>
    <message>
        <source> could not be completed: </source>
        <translation> no se pudo completar: </translation>
    </message>
    <message>
        <source>Preview OFF  </source>
        <translation>Vista previa desactivada  </translation>
    </message>
    <message>
        <source>The video capture device stopped: </source>
        <translation>El dispositivo de captura de vídeo se detuvo: </translation>
    </message>
    <message>
        <source> was closed with the frames recorded so far.</source>
        <translation> se cerró con los fotogramas grabados hasta ahora.</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation>Control de cámara</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Formato de vídeo</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Compresión de vídeo</translation>
    </message>
    <message>
        <source>Video Display</source>
        <translation>Visualización de vídeo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Captura</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Fotograma</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation>Centrado automático</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>%1 f/s</source>
        <translation>%1 f/s</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>No Video Capture Device found!</source>
        <translation>¡No se encontró ningún dispositivo de captura de vídeo!</translation>
    </message>
    <message>
        <source>The video capture device could not be started.</source>
        <translation>No se pudo iniciar el dispositivo de captura de vídeo.</translation>
    </message>
    <message>
        <source>Preview ON (</source>
        <translation>Vista previa activa (</translation>
    </message>
    <message>
        <source>Preview (</source>
        <translation>Vista previa (</translation>
    </message>
    <message>
        <source>fps)  </source>
        <translation>fps)  </translation>
    </message>
    <message>
        <source>FOV: </source>
        <translation>Campo: </translation>
    </message>
    <message>
        <source> arc min  </source>
        <translation> min de arco  </translation>
    </message>
    <message>
        <source>Scale: --</source>
        <translation>Escala: --</translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation>Escala: </translation>
    </message>
    <message>
        <source>Recording could not start: the folder </source>
        <translation>No se pudo iniciar la grabación: la carpeta </translation>
    </message>
    <message>
        <source> cannot be used (</source>
        <translation> no se puede usar (</translation>
    </message>
    <message>
        <source>Capturing video to </source>
        <translation>Capturando vídeo en </translation>
    </message>
    <message>
        <source> ...press Esc to stop.  </source>
        <translation> ...pulse Esc para detener.  </translation>
    </message>
    <message>
        <source>Recording to </source>
        <translation>La grabación en </translation>
    </message>
    <message>
        <source> could not start</source>
        <translation> no pudo empezar</translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation>: la carpeta </translation>
    </message>
    <message>
        <source>There is no frame to save yet.</source>
        <translation>Aún no hay ningún fotograma que guardar.</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Bitmap files (*.BMP)</source>
        <translation>Archivos de mapa de bits (*.BMP)</translation>
    </message>
    <message>
        <source>The frame could not be saved to </source>
        <translation>No se pudo guardar el fotograma en </translation>
    </message>
    <message>
        <source>Webcam monitor for Starglass Companion</source>
        <translation>Monitor de webcam para Starglass Companion</translation>
    </message>
    <message>
        <source>Written by the nox developers</source>
        <translation>Escrito por los desarrolladores de nox</translation>
    </message>
    <message>
        <source>Video capture by </source>
        <translation>Captura de vídeo con </translation>
    </message>
    <message>
        <source>No Video Capture Device!</source>
        <translation>¡No hay ningún dispositivo de captura de vídeo!</translation>
    </message>
    <message>
        <source>Installed Video Capture Devices:</source>
        <translation>Dispositivos de captura de vídeo instalados:</translation>
    </message>
    <message>
        <source>Please stop recording before closing the webcam.</source>
        <translation>Detenga la grabación antes de cerrar la webcam.</translation>
    </message>
</context>
<context>
    <name>gui</name>
    <message>
        <source>it is not a regular file (a device, a FIFO or a socket); it was left as it is</source>
        <translation>no es un archivo normal (un dispositivo, un FIFO o un socket); se dejó como estaba</translation>
    </message>
    <message>
        <source>it is a folder; it was left as it is</source>
        <translation>es una carpeta; se dejó como estaba</translation>
    </message>
    <message>
        <source>it is a symbolic link; nothing is written through it and it is not replaced</source>
        <translation>es un enlace simbólico; no se escribe nada a través de él ni se reemplaza</translation>
    </message>
    <message>
        <source>it is read-only; it was left as it is</source>
        <translation>es de solo lectura; se dejó como estaba</translation>
    </message>
    <message>
        <source>%1 is read-only.<byte value="xd"/>
Replace it all the same?</source>
        <translation>%1 es de solo lectura.<byte value="xd"/>
¿Reemplazarlo de todos modos?</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>gui::ClockHost</name>
    <message>
        <source>Clock control not available</source>
        <translation>Control de reloj no disponible</translation>
    </message>
</context>
<context>
    <name>gui::DrawSurface</name>
    <message>
        <source>picture missing: %1</source>
        <translation>falta la imagen: %1</translation>
    </message>
</context>
<context>
    <name>gui::Module</name>
    <message>
        <source>The module %1 could not be loaded: %2</source>
        <translation>No se pudo cargar el módulo %1: %2</translation>
    </message>
    <message>
        <source>The module %1 was not found in %2.</source>
        <translation>No se encontró el módulo %1 en %2.</translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation>(sin carpeta)</translation>
    </message>
</context>
<context>
    <name>gui::NightSwitch</name>
    <message>
        <source>Night mode</source>
        <translation>Modo nocturno</translation>
    </message>
</context>
<context>
    <name>gui::Settings</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>Another program kept the file locked; it was left as it is.</source>
        <translation>Otro programa mantenía el archivo bloqueado; se dejó como estaba.</translation>
    </message>
    <message>
        <source>The file exists but cannot be read (%1); it was left as it is.</source>
        <translation>El archivo existe pero no se puede leer (%1); se dejó como estaba.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>No se pudieron guardar los ajustes en %1:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>gui::SettingsNote</name>
    <message>
        <source>1 telescope</source>
        <translation>1 telescopio</translation>
    </message>
    <message>
        <source>%1 telescopes</source>
        <translation>%1 telescopios</translation>
    </message>
    <message>
        <source>1 eyepiece</source>
        <translation>1 ocular</translation>
    </message>
    <message>
        <source>%1 eyepieces</source>
        <translation>%1 oculares</translation>
    </message>
    <message>
        <source>1 Barlow lens or reducer</source>
        <translation>1 lente Barlow o reductor</translation>
    </message>
    <message>
        <source>%1 Barlow lenses or reducers</source>
        <translation>%1 lentes Barlow o reductores</translation>
    </message>
    <message>
        <source>the city</source>
        <translation>la ciudad</translation>
    </message>
    <message>
        <source>the daylight-saving choice</source>
        <translation>la elección del horario de verano</translation>
    </message>
    <message>
        <source>night mode</source>
        <translation>el modo nocturno</translation>
    </message>
    <message>
        <source>the optical path</source>
        <translation>el paso óptico</translation>
    </message>
    <message>
        <source>the field&apos;s view</source>
        <translation>la orientación del campo</translation>
    </message>
    <message>
        <source>the webcam</source>
        <translation>la webcam</translation>
    </message>
    <message>
        <source>the webcam&apos;s focal length</source>
        <translation>la focal de la webcam</translation>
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
        <translation>Tiempo universal (GMT)</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>TS</translation>
    </message>
    <message>
        <source>Sidereal Time (RA on meridian)</source>
        <translation>Tiempo sidéreo (ascensión recta en el meridiano)</translation>
    </message>
    <message>
        <source>JD</source>
        <translation>DJ</translation>
    </message>
    <message>
        <source>Julian Date</source>
        <translation>Fecha juliana</translation>
    </message>
</context>
<context>
    <name>mainwin::Startup</name>
    <message>
        <source>An instance is this program is already running.</source>
        <translation>Ya hay una copia de este programa en ejecución.</translation>
    </message>
    <message>
        <source>The check for another running copy of this program failed, so it starts without it.<byte value="xd"/>
</source>
        <translation>No se pudo comprobar si hay otra copia de este programa en ejecución; se inicia sin esa comprobación.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>mainwin::frmEquipment</name>
    <message>
        <source>Equipment</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Telescopes</source>
        <translation>Telescopios</translation>
    </message>
    <message>
        <source>Aperture mm</source>
        <translation>Apertura mm</translation>
    </message>
    <message>
        <source>Focal mm</source>
        <translation>Focal mm</translation>
    </message>
    <message>
        <source>Eyepieces</source>
        <translation>Oculares</translation>
    </message>
    <message>
        <source>Field °</source>
        <translation>Campo °</translation>
    </message>
    <message>
        <source>Barlow lenses and reducers</source>
        <translation>Lentes Barlow y reductores</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Optical path</source>
        <translation>Paso óptico</translation>
    </message>
    <message>
        <source>Straight through</source>
        <translation>Visión directa</translation>
    </message>
    <message>
        <source>90° mirror diagonal</source>
        <translation>Diagonal de espejo 90°</translation>
    </message>
    <message>
        <source>Erecting prism</source>
        <translation>Prisma enderezador</translation>
    </message>
    <message>
        <source>Field drawn</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>North up</source>
        <translation>Norte arriba</translation>
    </message>
    <message>
        <source>As seen in the eyepiece</source>
        <translation>Como se ve en el ocular</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>True field: </source>
        <translation>Campo real: </translation>
    </message>
    <message>
        <source>Exit pupil: </source>
        <translation>Pupila de salida: </translation>
    </message>
    <message>
        <source>Highest useful magnification: </source>
        <translation>Aumento máximo útil: </translation>
    </message>
    <message>
        <source>Faintest star: </source>
        <translation>Estrella más débil: </translation>
    </message>
    <message>
        <source> mag</source>
        <translation> mag</translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation>Resolución: </translation>
    </message>
    <message>
        <source>The telescope needs a name.</source>
        <translation>El telescopio necesita un nombre.</translation>
    </message>
    <message>
        <source>The eyepiece needs a name.</source>
        <translation>El ocular necesita un nombre.</translation>
    </message>
    <message>
        <source>The Barlow lens or reducer needs a name.</source>
        <translation>La lente Barlow o el reductor necesita un nombre.</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Eyepiece focal length</source>
        <translation>Focal del ocular</translation>
    </message>
    <message>
        <source>Apparent field</source>
        <translation>Campo aparente</translation>
    </message>
    <message>
        <source>The exit pupil is wider than the eye&apos;s pupil: part of the light is lost and the sky looks brighter. Use a shorter eyepiece.</source>
        <translation>La pupila de salida es más ancha que la pupila del ojo: se pierde parte de la luz y el cielo se ve más claro. Use un ocular más corto.</translation>
    </message>
    <message>
        <source>More magnification than this telescope can use: the view gets larger but not sharper. Use a longer eyepiece.</source>
        <translation>Más aumento del que este telescopio puede aprovechar: la imagen se ve más grande, pero no más nítida. Use un ocular más largo.</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3%4.</source>
        <translation>%1 debe estar entre %2 y %3%4.</translation>
    </message>
    <message>
        <source>Mount</source>
        <translation>Montura</translation>
    </message>
    <message>
        <source>Alt-azimuth (zenith up)</source>
        <translation>Altacimutal (cénit arriba)</translation>
    </message>
    <message>
        <source>Equatorial (pole up)</source>
        <translation>Ecuatorial (polo arriba)</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Buscador</translation>
    </message>
    <message>
        <source>Optical finder</source>
        <translation>Buscador óptico</translation>
    </message>
    <message>
        <source>Red-dot sight</source>
        <translation>Buscador de punto rojo</translation>
    </message>
    <message>
        <source> (for this run)</source>
        <translation> (para esta sesión)</translation>
    </message>
</context>
<context>
    <name>mainwin::frmMain</name>
    <message>
        <source>The tool windows (Escape)</source>
        <translation>Las ventanas de herramientas (Esc)</translation>
    </message>
    <message>
        <source>Back one day (Ctrl+[); back one sidereal day: Ctrl+Shift+[</source>
        <translation>Un día atrás (Ctrl+[); un día sidéreo atrás: Ctrl+Mayús+[</translation>
    </message>
    <message>
        <source>Back one hour ([)</source>
        <translation>Una hora atrás ([)</translation>
    </message>
    <message>
        <source>Back ten minutes (Shift+[)</source>
        <translation>Diez minutos atrás (Mayús+[)</translation>
    </message>
    <message>
        <source>Back one minute (Alt+[)</source>
        <translation>Un minuto atrás (Alt+[)</translation>
    </message>
    <message>
        <source>Forward one minute (Alt+])</source>
        <translation>Un minuto adelante (Alt+])</translation>
    </message>
    <message>
        <source>Forward ten minutes (Shift+])</source>
        <translation>Diez minutos adelante (Mayús+])</translation>
    </message>
    <message>
        <source>Forward one hour (])</source>
        <translation>Una hora adelante (])</translation>
    </message>
    <message>
        <source>Forward one day (Ctrl+]); forward one sidereal day: Ctrl+Shift+]</source>
        <translation>Un día adelante (Ctrl+]); un día sidéreo adelante: Ctrl+Mayús+]</translation>
    </message>
    <message>
        <source>Switch between the present and the picked date; Ctrl+Home returns to the present</source>
        <translation>Alterna entre el presente y la fecha elegida; Ctrl+Inicio vuelve al presente</translation>
    </message>
    <message>
        <source>For best accuracy please select a year between 1900 and 2100.</source>
        <translation>Para la mayor precisión, elija un año entre 1900 y 2100.</translation>
    </message>
    <message>
        <source>Field: </source>
        <translation>Campo: </translation>
    </message>
    <message>
        <source>%1° from the Sun — never aim a telescope near the Sun</source>
        <translation>A %1° del Sol: nunca apunte un telescopio cerca del Sol</translation>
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
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Type to search the city list</source>
        <translation>Escriba para buscar en la lista de ciudades</translation>
    </message>
    <message>
        <source>NO DST</source>
        <translation>Sin HV</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>HV</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Moon Phases Simulation</source>
        <translation>Simulación de fases lunares</translation>
    </message>
    <message>
        <source>Moon Calendar</source>
        <translation>Calendario lunar</translation>
    </message>
    <message>
        <source>Moon Map</source>
        <translation>Mapa de la Luna</translation>
    </message>
    <message>
        <source>Galilean Moons</source>
        <translation>Satélites galileanos</translation>
    </message>
    <message>
        <source>Moon Details</source>
        <translation>Detalles de la Luna</translation>
    </message>
    <message>
        <source>Monthly Sky</source>
        <translation>Cielo del mes</translation>
    </message>
    <message>
        <source>Planets Chart</source>
        <translation>Mapa de planetas</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Esta noche</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Starglass View</source>
        <translation>Vista Starglass</translation>
    </message>
    <message>
        <source>RISE/SET</source>
        <translation>SALIDA/PUESTA</translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Transit:</source>
        <translation>Tránsito:</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Puesta:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Sun rise and set times for 26 days</source>
        <translation>Horas de salida y puesta del Sol durante 26 días</translation>
    </message>
    <message>
        <source>Moon rise and set times for 26 days</source>
        <translation>Horas de salida y puesta de la Luna durante 26 días</translation>
    </message>
    <message>
        <source>MAX ELEVATION</source>
        <translation>ALTURA MÁX.</translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation>ALTURA</translation>
    </message>
    <message>
        <source>AZIMUTH</source>
        <translation>ACIMUT</translation>
    </message>
    <message>
        <source>Sun ephemerides</source>
        <translation>Efemérides del Sol</translation>
    </message>
    <message>
        <source>Deep-sky objects</source>
        <translation>Objetos de cielo profundo</translation>
    </message>
    <message>
        <source>Deep sky</source>
        <translation>Cielo profundo</translation>
    </message>
    <message>
        <source>City database corrupt or not found. Can&apos;t start the program without it.</source>
        <translation>La base de datos de ciudades está dañada o no se encuentra. El programa no puede iniciarse sin ella.</translation>
    </message>
    <message>
        <source>Daylight saving as the city&apos;s time zone has it: in effect</source>
        <translation>Horario de verano (HV) según la zona horaria de la ciudad: en vigor</translation>
    </message>
    <message>
        <source>Daylight saving as the city&apos;s time zone has it: not in effect</source>
        <translation>Horario de verano (HV) según la zona horaria de la ciudad: no en vigor</translation>
    </message>
    <message>
        <source>Equipment...</source>
        <translation>Equipo...</translation>
    </message>
    <message>
        <source>Sunrise: </source>
        <translation>Salida: </translation>
    </message>
    <message>
        <source>Sunset: </source>
        <translation>Puesta: </translation>
    </message>
    <message>
        <source>Azimuth of rise: </source>
        <translation>Acimut de salida: </translation>
    </message>
    <message>
        <source>Azimuth of set: </source>
        <translation>Acimut de puesta: </translation>
    </message>
    <message>
        <source>Moon age: </source>
        <translation>Edad de la Luna: </translation>
    </message>
    <message>
        <source> Days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>RA: </source>
        <translation>AR: </translation>
    </message>
    <message>
        <source>  Dec: </source>
        <translation>  Dec: </translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Distancia: </translation>
    </message>
    <message>
        <source> ly</source>
        <translation> a.l.</translation>
    </message>
    <message>
        <source>  Size: </source>
        <translation>  Tamaño: </translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Magnitud: </translation>
    </message>
    <message>
        <source> AU</source>
        <translation> UA</translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Fase: </translation>
    </message>
    <message>
        <source>  Magnitude: </source>
        <translation>  Magnitud: </translation>
    </message>
    <message>
        <source>Light time: </source>
        <translation>Tiempo luz: </translation>
    </message>
    <message>
        <source>Selected Date</source>
        <translation>Fecha elegida</translation>
    </message>
    <message>
        <source>Sun Ephemerides</source>
        <translation>Efemérides del Sol</translation>
    </message>
    <message>
        <source>AU</source>
        <translation>UA</translation>
    </message>
    <message>
        <source>Azimuth: </source>
        <translation>Acimut: </translation>
    </message>
    <message>
        <source>  Altitude: </source>
        <translation>  Altura: </translation>
    </message>
    <message>
        <source>  Rise: </source>
        <translation>  Salida: </translation>
    </message>
    <message>
        <source>  Set: </source>
        <translation>  Puesta: </translation>
    </message>
    <message>
        <source>Moon Rise and Set Times</source>
        <translation>Salidas y puestas de la Luna</translation>
    </message>
    <message>
        <source>Sun Rise and Set Times</source>
        <translation>Salidas y puestas del Sol</translation>
    </message>
    <message>
        <source>   Dec: </source>
        <translation>   Dec: </translation>
    </message>
    <message>
        <source>   Altitude: </source>
        <translation>   Altura: </translation>
    </message>
    <message>
        <source>Ecliptical Longitude: </source>
        <translation>Longitud eclíptica: </translation>
    </message>
    <message>
        <source>   Latitude: </source>
        <translation>   Latitud: </translation>
    </message>
    <message>
        <source>above horizon</source>
        <translation>sobre el horizonte</translation>
    </message>
    <message>
        <source>below horizon</source>
        <translation>bajo el horizonte</translation>
    </message>
    <message>
        <source>Finder</source>
        <translation>Buscador</translation>
    </message>
    <message>
        <source>The finder chart of the chosen object</source>
        <translation>La carta de localización del objeto elegido</translation>
    </message>
    <message>
        <source>%1 occurs twice; taken as the first, %2</source>
        <translation>%1 ocurre dos veces; se toma la primera, %2</translation>
    </message>
    <message>
        <source>%1 does not exist (the clocks skip %2 min); taken as %3</source>
        <translation>%1 no existe (los relojes se adelantan %2 min); se toma como %3</translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonData</name>
    <message>
        <source>Simulates the moon phases in daily intervals at 00:00 local time.   </source>
        <translation>Simula las fases de la Luna día a día a las 00:00 hora local.   </translation>
    </message>
    <message>
        <source>Go to a previous [Prev] or following [Next] month. Tap on [This] to reset to the present month. The value at the bottom left of each field denotes the moon age, the value at the bottom right the disk diameter of the moon in minutes of arc. At the top right is the altitude of the moon in degrees. All values are for 00:00 midnight local time.</source>
        <translation>Vaya al mes anterior [Ant.] o al siguiente [Sig.]. Pulse [Hoy] para volver al mes actual. El valor de abajo a la izquierda de cada casilla es la edad de la Luna; el de abajo a la derecha, el diámetro del disco lunar en minutos de arco. Arriba a la derecha está la altura de la Luna en grados. Todos los valores son para las 00:00 (medianoche) hora local.</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Ant.</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sig.</translation>
    </message>
    <message>
        <source> Simulation Control </source>
        <translation> Control de la simulación </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Moon Phases Simulation</source>
        <translation>Simulación de fases lunares</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Moon Age: </source>
        <translation>Edad lunar: </translation>
    </message>
    <message>
        <source> - 00:00 LT</source>
        <translation> - 00:00 HL</translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Distancia: </translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Fase: </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Diámetro: </translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Magnitud: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Longitud: </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>d</source>
        <comment>days of the Moon&apos;s age</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>%1 %2, altitude %3, age %4 days, diameter %5</source>
        <translation>%1 %2, altura %3, edad %4 días, diámetro %5</translation>
    </message>
    <message>
        <source>Moon calendar </source>
        <translation>Calendario lunar </translation>
    </message>
    <message>
        <source>Print calendar...</source>
        <translation>Imprimir calendario...</translation>
    </message>
    <message>
        <source>Save calendar as PDF...</source>
        <translation>Guardar calendario como PDF...</translation>
    </message>
    <message>
        <source>Save calendar as PDF</source>
        <translation>Guardar calendario como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The calendar could not be saved.</source>
        <translation>No se pudo guardar el calendario.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>New Moon: </source>
        <translation>Luna nueva: </translation>
    </message>
    <message>
        <source>First Quarter: </source>
        <translation>Cuarto creciente: </translation>
    </message>
    <message>
        <source>Full Moon: </source>
        <translation>Luna llena: </translation>
    </message>
    <message>
        <source>Last Quarter: </source>
        <translation>Cuarto menguante: </translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonDetails</name>
    <message>
        <source>Moon Details</source>
        <translation>Detalles de la Luna</translation>
    </message>
    <message>
        <source>APOGEE</source>
        <translation>APOGEO</translation>
    </message>
    <message>
        <source>PERIGEE</source>
        <translation>PERIGEO</translation>
    </message>
    <message>
        <source>New/Full</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source> Dist: </source>
        <translation> Dist.: </translation>
    </message>
    <message>
        <source> Phase: </source>
        <translation> Fase: </translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Next Full Moon in  </source>
        <translation>Luna llena en </translation>
    </message>
    <message>
        <source>Next New Moon in </source>
        <translation>Luna nueva en </translation>
    </message>
    <message>
        <source>Next Full Moon in </source>
        <translation>Luna llena en </translation>
    </message>
    <message>
        <source>Moon rise: </source>
        <translation>Salida Luna: </translation>
    </message>
    <message>
        <source>Moon set:  </source>
        <translation>Puesta Luna: </translation>
    </message>
    <message>
        <source>New Moon: </source>
        <translation>Luna nueva: </translation>
    </message>
    <message>
        <source> LT</source>
        <translation> HL</translation>
    </message>
    <message>
        <source>Full Moon: </source>
        <translation>Luna llena: </translation>
    </message>
    <message>
        <source> New and Full Moons</source>
        <translation> Lunas nuevas y llenas</translation>
    </message>
    <message>
        <source>Near the terminator: no named feature</source>
        <translation>Cerca del terminador: ninguna formación con nombre</translation>
    </message>
    <message>
        <source>Near the terminator: %1</source>
        <translation>Cerca del terminador: %1</translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonMap</name>
    <message>
        <source>As seen in the eyepiece (the optical path chosen in Equipment)</source>
        <translation>Como se ve en el ocular (el paso óptico elegido en Equipo)</translation>
    </message>
    <message>
        <source>Map of the Moon</source>
        <translation>Mapa de la Luna</translation>
    </message>
</context>
<context>
    <name>moonwin::frmSMClock</name>
    <message>
        <source>Civil Twilight Begin: </source>
        <translation>Inicio crepúsculo civil: </translation>
    </message>
    <message>
        <source>Civil Twilight End: </source>
        <translation>Fin crepúsculo civil: </translation>
    </message>
    <message>
        <source>Nautical Twilight Begin: </source>
        <translation>Inicio crepúsculo náutico: </translation>
    </message>
    <message>
        <source>Nautical Twilight End: </source>
        <translation>Fin crepúsculo náutico: </translation>
    </message>
    <message>
        <source>Astronomical Twilight Begin: </source>
        <translation>Inicio crepúsculo astronómico: </translation>
    </message>
    <message>
        <source>Astronomical Twilight End: </source>
        <translation>Fin crepúsculo astronómico: </translation>
    </message>
    <message>
        <source>Sunrise: </source>
        <translation>Salida del Sol: </translation>
    </message>
    <message>
        <source>Sunset: </source>
        <translation>Puesta del Sol: </translation>
    </message>
    <message>
        <source>Sun above the horizon all day</source>
        <translation>Sol sobre el horizonte todo el día</translation>
    </message>
    <message>
        <source>Sun below the horizon all day</source>
        <translation>Sol bajo el horizonte todo el día</translation>
    </message>
    <message>
        <source>Moonrise: </source>
        <translation>Salida de la Luna: </translation>
    </message>
    <message>
        <source>Moonset: </source>
        <translation>Puesta de la Luna: </translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>MMMM dd, yyyy (dddd)</source>
        <comment>date format of the date button</comment>
        <translation>dd &apos;de&apos; MMMM &apos;de&apos; yyyy (dddd)</translation>
    </message>
    <message>
        <source>Sunrise:     </source>
        <translation>Salida Sol:  </translation>
    </message>
    <message>
        <source>Sunset:      </source>
        <translation>Puesta Sol:  </translation>
    </message>
    <message>
        <source>Day hours:   </source>
        <translation>Horas día:   </translation>
    </message>
    <message>
        <source>Night hours: </source>
        <translation>Horas noche: </translation>
    </message>
    <message>
        <source>Moonrise:    </source>
        <translation>Salida Luna: </translation>
    </message>
    <message>
        <source>Moonset:     </source>
        <translation>Puesta Luna: </translation>
    </message>
    <message>
        <source>Moon age:    </source>
        <translation>Edad Luna:   </translation>
    </message>
    <message>
        <source> Moon phase: </source>
        <translation> Fase Luna:  </translation>
    </message>
    <message>
        <source>Sun - Moon Clock</source>
        <translation>Reloj Sol - Luna</translation>
    </message>
</context>
<context>
    <name>skywin::frmChart</name>
    <message>
        <source>%1, R.A. %2, Dec %3, altitude %4, azimuth %5</source>
        <translation>%1, AR %2, Dec %3, altura %4, acimut %5</translation>
    </message>
    <message>
        <source>R.A.: </source>
        <translation>AR: </translation>
    </message>
    <message>
        <source>  Dec: </source>
        <translation>  Dec: </translation>
    </message>
    <message>
        <source>Azm: </source>
        <translation>Acim: </translation>
    </message>
    <message>
        <source>  Alt: </source>
        <translation>  Alt: </translation>
    </message>
    <message>
        <source>Ecl Longitude: </source>
        <translation>Long. eclíptica: </translation>
    </message>
    <message>
        <source>   Latitude: </source>
        <translation>   Latitud: </translation>
    </message>
</context>
<context>
    <name>skywin::frmFinder</name>
    <message>
        <source>Finder</source>
        <translation>Buscador</translation>
    </message>
    <message>
        <source>Never aim a telescope at the Sun</source>
        <translation>Nunca apunte un telescopio al Sol</translation>
    </message>
    <message>
        <source>Nothing called “%1”</source>
        <translation>No hay nada llamado «%1»</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Ir a:</translation>
    </message>
    <message>
        <source>M13, NGC 869, Vega, Jupiter ...</source>
        <translation>M13, NGC 869, Vega, Júpiter...</translation>
    </message>
    <message>
        <source>A planet, a deep-sky object (M13, NGC 869, Caldwell 14, a common name) or a star (a name, a Bayer letter, a HIP number)</source>
        <translation>Un planeta, un objeto de cielo profundo (M13, NGC 869, Caldwell 14, un nombre común) o una estrella (un nombre, una letra de Bayer, un número HIP)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Wheel or + and - zoom; drag or the arrow keys move the chart; Home centres the target</source>
        <translation>La rueda o + y - cambian el zoom; arrastrar o las flechas mueven la carta; Inicio centra el objeto</translation>
    </message>
    <message>
        <source>Star-hop route</source>
        <translation>Ruta de estrella en estrella</translation>
    </message>
    <message>
        <source>Zoom in (+)</source>
        <translation>Acercar (+)</translation>
    </message>
    <message>
        <source>Zoom out (-)</source>
        <translation>Alejar (-)</translation>
    </message>
    <message>
        <source>Centre the target</source>
        <translation>Centrar el objeto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>mag %1</source>
        <translation>mag. %1</translation>
    </message>
    <message>
        <source>altitude %1°, azimuth %2°</source>
        <translation>altura %1°, acimut %2°</translation>
    </message>
    <message>
        <source>Stars to magnitude %1: the telescope reaches %2 under this sky, the finder %3.</source>
        <translation>Estrellas hasta la magnitud %1: el telescopio alcanza %2 bajo este cielo; el buscador, %3.</translation>
    </message>
    <message>
        <source>The target is below the horizon.</source>
        <translation>El objeto está bajo el horizonte.</translation>
    </message>
    <message>
        <source>Orange: the red-dot sight&apos;s rings.</source>
        <translation>Naranja: los anillos del buscador de punto rojo.</translation>
    </message>
    <message>
        <source>Orange: the finder&apos;s field (%1°).</source>
        <translation>Naranja: el campo del buscador (%1°).</translation>
    </message>
    <message>
        <source>Blue: the field of each eyepiece.</source>
        <translation>Azul: el campo de cada ocular.</translation>
    </message>
    <message>
        <source>The directions are the naked eye&apos;s, the zenith up; the chart shows the sky turned as the telescope shows it.</source>
        <translation>Las direcciones son las que se ven a simple vista, con el cénit arriba; la carta muestra el cielo girado como lo muestra el telescopio.</translation>
    </message>
    <message>
        <source>Finder chart: %1</source>
        <translation>Carta de localización: %1</translation>
    </message>
    <message>
        <source>stars to magnitude %1; field %2°</source>
        <translation>estrellas hasta la magnitud %1; campo %2°</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>right</source>
        <translation>la derecha</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>left</source>
        <translation>la izquierda</translation>
    </message>
    <message>
        <source>upper left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>a star of mag %1</source>
        <translation>una estrella de magnitud %1</translation>
    </message>
    <message>
        <source>%1 (mag %2)</source>
        <translation>%1 (mag. %2)</translation>
    </message>
    <message>
        <source>%1. Start at %2</source>
        <translation>%1. Empiece en %2</translation>
    </message>
    <message>
        <source>%1. From %2 move %3° %4, to %5</source>
        <translation>%1. Desde %2, muévase %3° hacia %4 hasta %5</translation>
    </message>
    <message>
        <source>%1. From %2 move %3° toward the %4, to %5</source>
        <translation>%1. Desde %2, muévase %3° hacia %4 hasta %5</translation>
    </message>
</context>
<context>
    <name>skywin::frmGalilean</name>
    <message>
        <source>As seen in the eyepiece</source>
        <translation>Como se ve en el ocular</translation>
    </message>
    <message>
        <source>The chart as the optical path chosen in Equipment shows it</source>
        <translation>El mapa tal como lo muestra el paso óptico elegido en Equipo</translation>
    </message>
    <message>
        <source>North up, east left</source>
        <translation>Norte arriba, este a la izquierda</translation>
    </message>
    <message>
        <source>North up, east right</source>
        <translation>Norte arriba, este a la derecha</translation>
    </message>
    <message>
        <source>South up, east left</source>
        <translation>Sur arriba, este a la izquierda</translation>
    </message>
    <message>
        <source>South up, east right</source>
        <translation>Sur arriba, este a la derecha</translation>
    </message>
    <message>
        <source>The Galilean Moons</source>
        <translation>Los satélites galileanos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Binoculars</source>
        <translation>Prismáticos</translation>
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
        <translation>Newtoniano</translation>
    </message>
    <message>
        <source>Orbit View</source>
        <translation>Vista orbital</translation>
    </message>
    <message>
        <source>Chart View</source>
        <translation>Vista de carta</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Real View</source>
        <translation>Vista real</translation>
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
        <translation>Altura: </translation>
    </message>
    <message>
        <source>  Central Meridian: </source>
        <translation>  Meridiano central: </translation>
    </message>
    <message>
        <source>  Central Latitude: </source>
        <translation>  Latitud central: </translation>
    </message>
    <message>
        <source>View onto North</source>
        <translation>Vista desde el norte</translation>
    </message>
    <message>
        <source>Edge on</source>
        <translation>De canto</translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Diámetro: </translation>
    </message>
    <message>
        <source>Orbit Period: </source>
        <translation>Periodo orbital: </translation>
    </message>
    <message>
        <source> d</source>
        <translation> d</translation>
    </message>
    <message>
        <source>Moon size: </source>
        <translation>Tamaño satélite: </translation>
    </message>
    <message>
        <source>Jupiter size: </source>
        <translation>Tamaño Júpiter: </translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation>Distancia: </translation>
    </message>
    <message>
        <source> AU</source>
        <translation> UA</translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation>Magnitud: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation>Fase: </translation>
    </message>
    <message>
        <source>North is up</source>
        <translation>Norte arriba</translation>
    </message>
    <message>
        <source>South is up</source>
        <translation>Sur arriba</translation>
    </message>
</context>
<context>
    <name>skywin::frmStarData</name>
    <message>
        <source>Designation</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>HIP Catalog Nr.</source>
        <translation>Nº catálogo HIP</translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation>Constelación</translation>
    </message>
    <message>
        <source>R.A. 1991.25:</source>
        <translation>AR 1991.25:</translation>
    </message>
    <message>
        <source>Dec. 1991.25:</source>
        <translation>Dec. 1991.25:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <source>Vis. magnitude:</source>
        <translation>Magnitud vis.:</translation>
    </message>
    <message>
        <source>Luminosity:</source>
        <translation>Luminosidad:</translation>
    </message>
    <message>
        <source>Abs. magnitude:</source>
        <translation>Magnitud abs.:</translation>
    </message>
    <message>
        <source>Sun magnitude:</source>
        <translation>Mag. del Sol:</translation>
    </message>
    <message>
        <source>B-V color index:</source>
        <translation>Índice B-V:</translation>
    </message>
    <message>
        <source>Spectral class:</source>
        <translation>Tipo espectral:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Azimuth:</source>
        <translation>Acimut:</translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Set:</source>
        <translation>Puesta:</translation>
    </message>
    <message>
        <source>Transit:</source>
        <translation>Tránsito:</translation>
    </message>
    <message>
        <source>Radial velocity:</source>
        <translation>Vel. radial:</translation>
    </message>
    <message>
        <source>PM RA:</source>
        <translation>MP AR:</translation>
    </message>
    <message>
        <source>PM Dec:</source>
        <translation>MP Dec:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Hertzsprung-Russel Diagram</source>
        <translation>Diagrama de Hertzsprung-Russell</translation>
    </message>
    <message>
        <source>Spectral Classes</source>
        <translation>Tipos espectrales</translation>
    </message>
    <message>
        <source>Star Proper Motion</source>
        <translation>Movimiento propio</translation>
    </message>
    <message>
        <source>&lt; Less</source>
        <translation>&lt; Menos</translation>
    </message>
    <message>
        <source>More &gt;</source>
        <translation>Más &gt;</translation>
    </message>
    <message>
        <source>Star %1 cannot be read from %2%3</source>
        <translation>No se puede leer la estrella %1 de %2%3</translation>
    </message>
    <message>
        <source>x Sun</source>
        <translation>x Sol</translation>
    </message>
    <message>
        <source>circumpolar</source>
        <translation>circumpolar</translation>
    </message>
    <message>
        <source>No star is chosen: click a star on the planets chart, or start nox with --star N.</source>
        <translation>No hay ninguna estrella elegida: haga clic en una estrella del mapa de planetas o inicie nox con --star N.</translation>
    </message>
    <message>
        <source>ly</source>
        <comment>light years</comment>
        <translation> a.l.</translation>
    </message>
</context>
<context>
    <name>skywin::frmTonight</name>
    <message>
        <source>Target</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Mag</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Eyepiece</source>
        <translation>Ocular</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Sunset %1 | civil dusk %2 | nautical dusk %3 | astronomical dusk %4
Astronomical dawn %5 | nautical dawn %6 | civil dawn %7 | sunrise %8
%9
Moon: %10, %11, %12% lit, age %13 days. Dark hours (no Sun, no Moon): %14 h%15</source>
        <translation>Puesta del Sol %1 | anochecer civil %2 | anochecer náutico %3 | anochecer astronómico %4
Amanecer astronómico %5 | amanecer náutico %6 | amanecer civil %7 | salida del Sol %8
%9
Luna: %10, %11, iluminada al %12%, edad %13 días. Horas oscuras (sin Sol ni Luna): %14 h%15</translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation>Esta noche</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save as iCalendar</source>
        <translation>Guardar como iCalendar</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The night before</source>
        <translation>La noche anterior</translation>
    </message>
    <message>
        <source>The night after</source>
        <translation>La noche siguiente</translation>
    </message>
    <message>
        <source>Double-click: show it in the main window at its best time</source>
        <translation>Doble clic: mostrarlo en la ventana principal a su mejor hora</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>: the night of </source>
        <translation>: la noche del </translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation>no se pudo escribir el PDF</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>age %1 d, %2, %3% lit</source>
        <translation>edad %1 d, %2, %3% iluminada</translation>
    </message>
    <message>
        <source>%1% lit, disc %2&quot;</source>
        <translation>%1% iluminado, disco %2&quot;</translation>
    </message>
    <message>
        <source>moons: %1 east, %2 west</source>
        <translation>satélites: %1 al este, %2 al oeste</translation>
    </message>
    <message>
        <source>moons: %1 east, %2 west, %3 at the disc</source>
        <translation>satélites: %1 al este, %2 al oeste, %3 delante del disco</translation>
    </message>
    <message>
        <source>rings open %1°</source>
        <translation>anillos abiertos %1°</translation>
    </message>
    <message>
        <source>disc %1&quot;, a star-like dot</source>
        <translation>disco %1&quot;, un punto parecido a una estrella</translation>
    </message>
    <message>
        <source>%1, class %2</source>
        <translation>%1, clase %2</translation>
    </message>
    <message>
        <source>%1, %2: larger than the 1.5° field</source>
        <translation>%1, %2: mayor que el campo de 1.5°</translation>
    </message>
    <message>
        <source>%1, %2: fills the 1.5° field</source>
        <translation>%1, %2: llena el campo de 1.5°</translation>
    </message>
    <message>
        <source>%1, %2: 1/%3 of the 1.5° field</source>
        <translation>%1, %2: 1/%3 del campo de 1.5°</translation>
    </message>
    <message>
        <source>Midnight sun: the Sun stays up all night (lowest %1 at %2)</source>
        <translation>Sol de medianoche: el Sol no se pone en toda la noche (altura mínima %1 a las %2)</translation>
    </message>
    <message>
        <source>No astronomical darkness: the Sun goes down to %1 at %2; only the Moon, planets and bright stars</source>
        <translation>Sin oscuridad astronómica: el Sol baja hasta %1 a las %2; solo la Luna, los planetas y las estrellas brillantes</translation>
    </message>
    <message>
        <source>Polar night without astronomical darkness: the Sun goes down to %1 at %2</source>
        <translation>Noche polar sin oscuridad astronómica: el Sol baja hasta %1 a las %2</translation>
    </message>
    <message>
        <source>Polar night: the Sun does not rise; the Sun goes down to %1 at %2</source>
        <translation>Noche polar: el Sol no sale; baja hasta %1 a las %2</translation>
    </message>
    <message>
        <source>Dark from %1 to %2</source>
        <translation>Oscuridad de %1 a %2</translation>
    </message>
    <message>
        <source>rises %1</source>
        <translation>sale %1</translation>
    </message>
    <message>
        <source>sets %1</source>
        <translation>se pone %1</translation>
    </message>
    <message>
        <source>Whole night</source>
        <translation>Toda la noche</translation>
    </message>
    <message>
        <source>Order by the whole night&apos;s score; unticked, what is worth looking at now and in the coming hours comes first</source>
        <translation>Ordenar por la puntuación de toda la noche; sin marcar, primero lo que vale la pena observar ahora y en las próximas horas</translation>
    </message>
    <message>
        <source>Worth looking at now</source>
        <translation>Vale la pena observarlo ahora</translation>
    </message>
    <message>
        <source>The twilights, the Moon&apos;s phases and the five best targets of the night; the targets I ticked instead, when any is ticked</source>
        <translation>Los crepúsculos, las fases de la Luna y los cinco mejores objetivos de la noche; en su lugar, los objetivos que marqué, si hay alguno marcado</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>The finder chart of the chosen target at its best time (Ctrl+F)</source>
        <translation>La carta de localización del objeto elegido en su mejor momento (Ctrl+F)</translation>
    </message>
    <message>
        <source>%1, %2 apart</source>
        <translation>%1, separación %2</translation>
    </message>
    <message>
        <source>Tonight is good for craters along the terminator (day %1)</source>
        <translation>Esta noche es buena para los cráteres a lo largo del terminador (día %1)</translation>
    </message>
    <message>
        <source>Best evenings for craters: %1 to %2</source>
        <translation>Mejores noches para cráteres: del %1 al %2</translation>
    </message>
    <message>
        <source>Best mornings for craters: %1 to %2</source>
        <translation>Mejores mañanas para cráteres: del %1 al %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
</context>
<context>
    <name>skywin::frmWorld</name>
    <message>
        <source>Coordinate Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>Longitud: </translation>
    </message>
    <message>
        <source>  Latitude: </source>
        <translation>  Latitud: </translation>
    </message>
</context>
</TS>
