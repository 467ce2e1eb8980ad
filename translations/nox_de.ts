<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Compass</name>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Io</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganymede</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callisto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waxing crescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waxing gibbous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waning gibbous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waning crescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omega Nebula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trifid Nebula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Orion Nebula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pleiades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> +1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> -1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too near the Sun</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Weekday</name>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accessory::CaptureModule</name>
    <message>
        <source>(not available: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accessory::GstCapture</name>
    <message>
        <source>Test picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG quality of recorded frames (1 to 100):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clip did not close in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stream ended</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accessory::frmAbout</name>
    <message>
        <source>December 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (nox) version %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is provided as is, without any warranty: do not rely on it where harm can come from an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star chart, city panorama and Moon map pictures drawn by noxpics, the program&apos;s picture tool, from the data credited below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Development:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The nox developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The credits file CREDITS.txt is missing from the program folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data and pictures:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone: GMT+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone: GMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight saving: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accessory::frmBrowser</name>
    <message>
        <source>The monthly sky page cannot be shown: the web page component of the program is missing or damaged. Install the program again.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:sans-serif&quot;&gt;&lt;h2&gt;The monthly sky page is missing&lt;/h2&gt;&lt;p&gt;There is no nitesky.html in the program folder, and the page for this month could not be written to %1.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>accessory::frmVideo</name>
    <message>
        <source>Webcam Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be completed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview OFF  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video capture device stopped: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> was closed with the frames recorded so far.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 f/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Video Capture Device found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video capture device could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview ON (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fps)  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOV: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> arc min  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale: --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording could not start: the folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cannot be used (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing video to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ...press Esc to stop.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the folder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no frame to save yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap files (*.BMP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame could not be saved to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webcam monitor for Starglass Companion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the nox developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video capture by </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Video Capture Device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed Video Capture Devices:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please stop recording before closing the webcam.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::ClockHost</name>
    <message>
        <source>Clock control not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::DrawSurface</name>
    <message>
        <source>picture missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::Module</name>
    <message>
        <source>The module %1 could not be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The module %1 was not found in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no folder)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::NightSwitch</name>
    <message>
        <source>Night mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gui::Settings</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program kept the file locked; it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file exists but cannot be read (%1); it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwin::Startup</name>
    <message>
        <source>An instance is this program is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check for another running copy of this program failed, so it starts without it.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainwin::frmEquipment</name>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telescopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eyepieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field °</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barlow lenses and reducers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90° mirror diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erecting prism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As seen in the eyepiece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True field: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit pupil: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest useful magnification: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faintest star: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back one hour ([)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back ten minutes (Shift+[)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back one minute (Alt+[)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward one minute (Alt+])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward ten minutes (Shift+])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward one hour (])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward one day (Ctrl+]); forward one sidereal day: Ctrl+Shift+]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between the present and the picked date; Ctrl+Home returns to the present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For best accuracy please select a year between 1900 and 2100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1° from the Sun — never aim a telescope near the Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to search the city list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Phases Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galilean Moons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planets Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starglass View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RISE/SET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun rise and set times for 26 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon rise and set times for 26 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX ELEVATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALTITUDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AZIMUTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun ephemerides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep-sky objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City database corrupt or not found. Can&apos;t start the program without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight saving as the city&apos;s time zone has it: in effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight saving as the city&apos;s time zone has it: not in effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth of rise: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth of set: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon age: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RA: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Dec: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> AU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Magnitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Ephemerides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Altitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Rise: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Set: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Rise and Set Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun Rise and Set Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Dec: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Altitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecliptical Longitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Latitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below horizon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonData</name>
    <message>
        <source>Simulates the moon phases in daily intervals at 00:00 local time.   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to a previous [Prev] or following [Next] month. Tap on [This] to reset to the present month. The value at the bottom left of each field denotes the moon age, the value at the bottom right the disk diameter of the moon in minutes of arc. At the top right is the altitude of the moon in degrees. All values are for 00:00 midnight local time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Simulation Control </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Phases Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon Age: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - 00:00 LT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <comment>days of the Moon&apos;s age</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, altitude %3, age %4 days, diameter %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon calendar </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print calendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save calendar as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save calendar as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Moon: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Quarter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Moon: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Quarter: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonDetails</name>
    <message>
        <source>Moon Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APOGEE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERIGEE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New/Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Dist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Phase: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Full Moon in  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next New Moon in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Full Moon in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon rise: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon set:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Moon: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> LT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Moon: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> New and Full Moons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>moonwin::frmMoonMap</name>
    <message>
        <source>Map of the Moon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>moonwin::frmSMClock</name>
    <message>
        <source>Civil Twilight Begin: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civil Twilight End: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nautical Twilight Begin: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nautical Twilight End: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical Twilight Begin: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Astronomical Twilight End: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun above the horizon all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun below the horizon all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonrise: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonset: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMMM dd, yyyy (dddd)</source>
        <comment>date format of the date button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise:     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset:      </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day hours:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night hours: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonrise:    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonset:     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon age:    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Moon phase: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun - Moon Clock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skywin::frmChart</name>
    <message>
        <source>%1, R.A. %2, Dec %3, altitude %4, azimuth %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A.: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Dec: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azm: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Alt: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecl Longitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Latitude: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skywin::frmGalilean</name>
    <message>
        <source>The Galilean Moons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binoculars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starglass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cassegrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newtonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> LT - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> UT -  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Central Meridian: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Central Latitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View onto North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit Period: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> AU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skywin::frmStarData</name>
    <message>
        <source>Designation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIP Catalog Nr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constellation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.A. 1991.25:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec. 1991.25:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vis. magnitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminosity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abs. magnitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun magnitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-V color index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral class:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial velocity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM RA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM Dec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hertzsprung-Russel Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Proper Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star %1 cannot be read from %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>circumpolar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No star is chosen: click a star on the planets chart, or start nox with --star N.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skywin::frmTonight</name>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset %1 | civil dusk %2 | nautical dusk %3 | astronomical dusk %4
Astronomical dawn %5 | nautical dawn %6 | civil dawn %7 | sunrise %8
%9
Moon: rises %10, sets %11, %12, %13% lit, age %14 days. Dark hours (no Sun, no Moon): %15 h%16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as iCalendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The night before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The night after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click: show it in the main window at its best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: the night of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>skywin::frmWorld</name>
    <message>
        <source>Coordinate Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Latitude: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
