<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kn_IN">
<context>
    <name>AboutPage</name>
    <message>
        <source>Language:</source>
        <translation>ಭಾಷೆ:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ಭಾಷೆ</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>ಹೊಸ ಭಾಷೆ ಮುಂದಿನ ಆರಂಭದಲ್ಲಿ ಜಾರಿಗೆ ಬರುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Orvano logo</source>
        <translation>ಓರ್ವಾನೋ ಲಾಂಛನ</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>ಹಕ್ಕು ನಿರಾಕರಣೆ ಮತ್ತು ಕೃತಿಸ್ವಾಮ್ಯ ಸೂಚನೆ</translation>
    </message>
    <message>
        <source>The help page is in English for now.</source>
        <translation>ಸಹಾಯ ಪುಟ ಸದ್ಯಕ್ಕೆ ಇಂಗ್ಲಿಷ್‌ನಲ್ಲಿ ಮಾತ್ರ ಇದೆ.</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>Birth data</source>
        <translation>ಜನನ ವಿವರ</translation>
    </message>
    <message>
        <source>Places and zones</source>
        <translation>ಸ್ಥಳಗಳು ಮತ್ತು ವಲಯಗಳು</translation>
    </message>
    <message>
        <source>Charts and printing</source>
        <translation>ಕುಂಡಲಿ ಮತ್ತು ಮುದ್ರಣ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ಕಡತಗಳು</translation>
    </message>
    <message>
        <source>Release 1.0 Aug 2012</source>
        <translation>ಬಿಡುಗಡೆ 1.0, 2012</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>ಹಕ್ಕು ನಿರಾಕರಣೆ ಮತ್ತು ಕೃತಿಸ್ವಾಮ್ಯ ಸೂಚನೆ</translation>
    </message>
    <message>
        <source>This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.</source>
        <translation>ಓರ್ವಾನೋದ ಈ ಆವೃತ್ತಿ ಲಿನಕ್ಸ್ ಡೆಸ್ಕ್‌ಟಾಪ್ ಪ್ರೋಗ್ರಾಂ. ಇದು Qt 6 ನೊಂದಿಗೆ Debian 12 ಮತ್ತು ಸಮಾನ ವ್ಯವಸ್ಥೆಗಳಲ್ಲಿ, X11 ಅಥವಾ Wayland ನಲ್ಲಿ, ತಿಳಿ ಮತ್ತು ಗಾಢ ಬಣ್ಣದ ಯೋಜನೆಗಳಲ್ಲಿ ಚಲಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>ಕೀಲಿಮಣೆ</translation>
    </message>
</context>
<context>
    <name>BirthTimePage</name>
    <message>
        <source>Chart of the Data page: %1, zone %2, latitude %3, longitude %4. %5</source>
        <translation>ವಿವರ ಪುಟದ ಕುಂಡಲಿ: %1, ವಲಯ %2, ಅಕ್ಷಾಂಶ %3, ರೇಖಾಂಶ %4. %5</translation>
    </message>
    <message>
        <source>Mapped with the Classic ephemeris, as the natal chart.</source>
        <translation>ಮೂಲ ಗಣನೆಯಿಂದ ನಕ್ಷಿಸಲಾಗಿದೆ, ಜನ್ಮ ಕುಂಡಲಿಯಂತೆ.</translation>
    </message>
    <message>
        <source>%1 (%2 undefined here)</source>
        <translation>%1 (%2 ಇಲ್ಲಿ ನಿರ್ಧರಿಸಿಲ್ಲ)</translation>
    </message>
    <message>
        <source>Chart of the Data page: none yet</source>
        <translation>ವಿವರ ಪುಟದ ಕುಂಡಲಿ: ಇನ್ನೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Mapped chart</source>
        <translation>ನಕ್ಷಿಸಿದ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Window: ±</source>
        <translation>ಅವಧಿ: ±</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ಗಂ</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>ನಕ್ಷೆ</translation>
    </message>
    <message>
        <source>Window in hours</source>
        <translation>ಗಂಟೆಗಳಲ್ಲಿ ಅವಧಿ</translation>
    </message>
    <message>
        <source>Hours either side of the birth time, 1 to 24</source>
        <translation>ಜನನ ಸಮಯದ ಎರಡೂ ಕಡೆ ಗಂಟೆಗಳು, 1 ರಿಂದ 24</translation>
    </message>
    <message>
        <source>Map the birth time</source>
        <translation>ಜನನ ಸಮಯದ ನಕ್ಷೆ</translation>
    </message>
    <message>
        <source>Map status</source>
        <translation>ನಕ್ಷೆ ಸ್ಥಿತಿ</translation>
    </message>
    <message>
        <source>Birth-time timeline</source>
        <translation>ಜನನ ಸಮಯದ ಕಾಲರೇಖೆ</translation>
    </message>
    <message>
        <source>No chart yet: press GO on the Data page.</source>
        <translation>ಇನ್ನೂ ಕುಂಡಲಿ ಇಲ್ಲ: ವಿವರ ಪುಟದಲ್ಲಿ GO ಒತ್ತಿ.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>ಲೆಕ್ಕಿಸಲಾಗುತ್ತಿದೆ...</translation>
    </message>
    <message>
        <source>The map cannot be calculated for this birth data.</source>
        <translation>ಈ ಜನನ ವಿವರಕ್ಕೆ ನಕ್ಷೆ ಲೆಕ್ಕಿಸಲಾಗದು.</translation>
    </message>
    <message>
        <source>, fragile</source>
        <translation>, ಅಸ್ಥಿರ</translation>
    </message>
    <message>
        <source>±%1 mapped in %2 ms (%3 calculations); %4 fragile (a change within 5 min); KP cusps: %5</source>
        <translation>±%1 %2 ms ನಲ್ಲಿ ನಕ್ಷಿಸಲಾಗಿದೆ (%3 ಲೆಕ್ಕಗಳು); %4 ಅಸ್ಥಿರ (5 ನಿಮಿಷದೊಳಗೆ ಬದಲಾವಣೆ); ಕೆಪಿ ಭಾವ ಸಂಧಿಗಳು: %5</translation>
    </message>
    <message>
        <source>Mapped with the Precise ephemeris, as the natal chart.</source>
        <translation>ಜಾತಕದಂತೆಯೇ ಸೂಕ್ಷ್ಮ ಗಣನೆಯಿಂದ ನಕ್ಷೆ ಮಾಡಲಾಗಿದೆ.</translation>
    </message>
</context>
<context>
    <name>CelticDescription</name>
    <message>
        <source>Celtic wheel</source>
        <translation>ಸೆಲ್ಟಿಕ್ ಚಕ್ರ</translation>
    </message>
    <message>
        <source>, tree sign </source>
        <translation>, ವೃಕ್ಷ ರಾಶಿ </translation>
    </message>
    <message>
        <source>, symbol </source>
        <translation>, ಸಂಕೇತ </translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> ಅಂಶ</translation>
    </message>
</context>
<context>
    <name>CelticPage</name>
    <message>
        <source>Celtic wheel</source>
        <translation>ಸೆಲ್ಟಿಕ್ ಚಕ್ರ</translation>
    </message>
    <message>
        <source>Celtic tree picture</source>
        <translation>ಸೆಲ್ಟಿಕ್ ವೃಕ್ಷ ಚಿತ್ರ</translation>
    </message>
    <message>
        <source>Tree sign</source>
        <translation>ವೃಕ್ಷ ರಾಶಿ</translation>
    </message>
</context>
<context>
    <name>CelticTree</name>
    <message>
        <source>There is no date %1-%2-%3.</source>
        <translation>%1-%2-%3 ದಿನಾಂಕ ಇಲ್ಲ.</translation>
    </message>
    <message>
        <source>Tree Sign - </source>
        <translation>ವೃಕ್ಷ ರಾಶಿ - </translation>
    </message>
    <message>
        <source>Symbol is - </source>
        <translation>ಸಂಕೇತ - </translation>
    </message>
    <message>
        <source>Tree Reading - </source>
        <translation>ವೃಕ್ಷ ಫಲ - </translation>
    </message>
</context>
<context>
    <name>ChartContextMenu</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG ಚಿತ್ರ (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG ಚಿತ್ರ (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF ದಾಖಲೆ (*.pdf)</translation>
    </message>
    <message>
        <source>the PNG file could not be saved</source>
        <translation>PNG ಕಡತ ಉಳಿಸಲಾಗಲಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 ಬರೆಯಲಾಗದು: %2</translation>
    </message>
</context>
<context>
    <name>ChartListPage</name>
    <message>
        <source>Open &amp;folder...</source>
        <translation>ಫೋಲ್ಡರ್ ತೆರೆ (&amp;F)...</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>ಜನನ ಕಡತಗಳ ಫೋಲ್ಡರ್ ತೆರೆ</translation>
    </message>
    <message>
        <source>Open &amp;list file...</source>
        <translation>ಪಟ್ಟಿ ಕಡತ ತೆರೆ (&amp;L)...</translation>
    </message>
    <message>
        <source>Open a CSV file of many charts</source>
        <translation>ಅನೇಕ ಕುಂಡಲಿಗಳ CSV ಕಡತ ತೆರೆ</translation>
    </message>
    <message>
        <source>Search by name, date or place</source>
        <translation>ಹೆಸರು, ದಿನಾಂಕ ಅಥವಾ ಸ್ಥಳದಿಂದ ಹುಡುಕು</translation>
    </message>
    <message>
        <source>Search the charts</source>
        <translation>ಕುಂಡಲಿಗಳನ್ನು ಹುಡುಕು</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ಹೆಸರು</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>ಸಮಯ</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>ಸ್ಥಳ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ಕಡತ</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Click a chart, or press Return on it, to open it on the Data page</source>
        <translation>ವಿವರ ಪುಟದಲ್ಲಿ ತೆರೆಯಲು ಕುಂಡಲಿಯನ್ನು ಕ್ಲಿಕ್ ಮಾಡಿ ಅಥವಾ Return ಒತ್ತಿ</translation>
    </message>
    <message>
        <source>Open a folder of birth files (.orv, .jhd, .csv) or a CSV file of charts.</source>
        <translation>ಜನನ ಕಡತಗಳ (.orv, .jhd, .csv) ಫೋಲ್ಡರ್ ಅಥವಾ ಕುಂಡಲಿಗಳ CSV ಕಡತ ತೆರೆಯಿರಿ.</translation>
    </message>
    <message numerus="yes">
        <source>%n chart(s) from %1.</source>
        <translation>
            <numerusform>%1 ಇಂದ %n ಕುಂಡಲಿ.</numerusform>
            <numerusform>%1 ಇಂದ %n ಕುಂಡಲಿಗಳು.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation>ಮೊದಲ %1 ಮಾತ್ರ ಪಟ್ಟಿಯಲ್ಲಿವೆ.</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read:</source>
        <translation>
            <numerusform>%n ಓದಲಾಗಲಿಲ್ಲ:</numerusform>
            <numerusform>%n ಓದಲಾಗಲಿಲ್ಲ:</numerusform>
        </translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>ಇನ್ನೂ %1.</translation>
    </message>
</context>
<context>
    <name>ChartSheetBirthData</name>
    <message>
        <source>Place: </source>
        <translation>ಸ್ಥಳ: </translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>ಅಕ್ಷಾಂಶ: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>ರೇಖಾಂಶ: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>ದಿನಾಂಕ: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>ಸಮಯ: </translation>
    </message>
    <message>
        <source>Zone: </source>
        <translation>ವಲಯ: </translation>
    </message>
    <message>
        <source>Ayanamsa: </source>
        <translation>ಅಯನಾಂಶ: </translation>
    </message>
</context>
<context>
    <name>ChartSheetPrint</name>
    <message>
        <source>Natal Chart</source>
        <translation>ಜನ್ಮ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>ವರ್ಗ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Vimsottari Dasa</source>
        <translation>ವಿಂಶೋತ್ತರಿ ದಶೆ</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>ಗ್ರಹಗಳು</translation>
    </message>
</context>
<context>
    <name>ChartSignSources</name>
    <message>
        <source>Bhava chart, %1 houses</source>
        <translation>ಭಾವ ಕುಂಡಲಿ, %1 ಭಾವಗಳು</translation>
    </message>
</context>
<context>
    <name>ChartsPage</name>
    <message>
        <source>Precise ephemeris (VSOP87 and ERFA), %1 node</source>
        <translation>ಸೂಕ್ಷ್ಮ ಗಣನೆ (VSOP87, ERFA), %1 ರಾಹು</translation>
    </message>
    <message>
        <source>Natal Chart</source>
        <translation>ಜನ್ಮ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Transit Chart</source>
        <translation>ಗೋಚಾರ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Chart titles</source>
        <translation>ಕುಂಡಲಿ ಶೀರ್ಷಿಕೆಗಳು</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>ಜನ್ಮ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Transit chart</source>
        <translation>ಗೋಚಾರ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Divisional chart</source>
        <translation>ವರ್ಗ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Ephemeris of the natal chart</source>
        <translation>ಜನ್ಮ ಕುಂಡಲಿಯ ಗಣನಾ ಪದ್ಧತಿ</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>ದಶಾ ಶೇಷ</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>ದಶಾ ಕಾಲಗಳು</translation>
    </message>
    <message>
        <source>Maha dasa, antar dasa and the date each period ends</source>
        <translation>ಮಹಾದಶೆ, ಅಂತರ್ದಶೆ ಮತ್ತು ಪ್ರತಿ ಕಾಲ ಮುಗಿಯುವ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Ashtak Varga Chart</source>
        <translation>ಅಷ್ಟಕವರ್ಗ</translation>
    </message>
    <message>
        <source>Points of each graha in the twelve signs, Aries first, and the total</source>
        <translation>ಹನ್ನೆರಡು ರಾಶಿಗಳಲ್ಲಿ ಪ್ರತಿ ಗ್ರಹದ ಅಂಕಗಳು, ಮೇಷದಿಂದ, ಮತ್ತು ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>ವರ್ಗ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>; Pluto approximate outside %1</source>
        <translation>; %1 ಹೊರಗೆ ಪ್ಲೂಟೋ ಅಂದಾಜು</translation>
    </message>
    <message>
        <source>ayanamsa %1</source>
        <translation>ಅಯನಾಂಶ %1</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>BV Raman</source>
        <translation>ಬಿ.ವಿ. ರಾಮನ್</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>ಲಾಹಿರಿ (ತಿದ್ದಿದ)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>ಕೃಷ್ಣಮೂರ್ತಿ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>ಪ್ರಮಾಣಿತ ಅಯನಾಂಶ</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>ಅಯನಾಂಶ</translation>
    </message>
    <message>
        <source>No body&apos;s derived value differs.</source>
        <translation>ಯಾವ ಗ್ರಹದ ವ್ಯುತ್ಪನ್ನ ಮೌಲ್ಯವೂ ಭಿನ್ನವಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>%1 derived values differ (marked, in the table under the longitudes); the dasa balance %2; %3 of %4 maha dasa ends differ (marked). In all %5 values and dasa rows differ, the antar dasa rows included, which are not listed.</source>
        <translation>%1 ವ್ಯುತ್ಪನ್ನ ಮೌಲ್ಯಗಳು ಭಿನ್ನ (ರೇಖಾಂಶಗಳ ಕೆಳಗಿನ ಕೋಷ್ಟಕದಲ್ಲಿ ಗುರುತಿಸಲಾಗಿದೆ); ದಶಾ ಶೇಷ %2; %4 ರಲ್ಲಿ %3 ಮಹಾದಶೆ ಅಂತ್ಯಗಳು ಭಿನ್ನ (ಗುರುತಿಸಲಾಗಿದೆ). ಒಟ್ಟು %5 ಮೌಲ್ಯಗಳು ಮತ್ತು ದಶಾ ಸಾಲುಗಳು ಭಿನ್ನ, ಪಟ್ಟಿಯಲ್ಲಿಲ್ಲದ ಅಂತರ್ದಶೆ ಸಾಲುಗಳು ಸೇರಿ.</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>ಭಿನ್ನವಾಗಿದೆ</translation>
    </message>
    <message>
        <source>is the same</source>
        <translation>ಒಂದೇ</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>ಹೋಲಿಕೆ</translation>
    </message>
    <message>
        <source>Press GO on the Data page to compare its chart under the Classic and the Precise ephemeris.</source>
        <translation>ಮೂಲ ಮತ್ತು ಸೂಕ್ಷ್ಮ ಗಣನೆಗಳಲ್ಲಿ ಕುಂಡಲಿ ಹೋಲಿಸಲು ವಿವರ ಪುಟದಲ್ಲಿ GO ಒತ್ತಿ.</translation>
    </message>
    <message>
        <source>Longitudes</source>
        <translation>ರೇಖಾಂಶಗಳು</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ಗ್ರಹ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>ಮೂಲ</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>ಸೂಕ್ಷ್ಮ</translation>
    </message>
    <message>
        <source>Difference (&quot;)</source>
        <translation>ವ್ಯತ್ಯಾಸ (&quot;)</translation>
    </message>
    <message>
        <source>The ayanamsa and each body&apos;s sidereal longitude, Precise minus Classic in arc seconds</source>
        <translation>ಅಯನಾಂಶ ಮತ್ತು ಪ್ರತಿ ಗ್ರಹದ ನಿರಯನ ಭೋಗ, ಸೂಕ್ಷ್ಮ ಕಳೆದು ಮೂಲ, ಕಲಾ ಸೆಕೆಂಡುಗಳಲ್ಲಿ</translation>
    </message>
    <message>
        <source>Derived values that differ</source>
        <translation>ಭಿನ್ನವಾದ ವ್ಯುತ್ಪನ್ನ ಮೌಲ್ಯಗಳು</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ಮೌಲ್ಯ</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>ದಶಾ ಶೇಷ</translation>
    </message>
    <message>
        <source>Maha dasa ends</source>
        <translation>ಮಹಾದಶೆ ಅಂತ್ಯ</translation>
    </message>
    <message>
        <source>Maha Classic</source>
        <translation>ಮಹಾ ಸಾಂಪ್ರದಾಯಿಕ</translation>
    </message>
    <message>
        <source>Ends Classic</source>
        <translation>ಅಂತ್ಯ ಸಾಂಪ್ರದಾಯಿಕ</translation>
    </message>
    <message>
        <source>Maha Precise</source>
        <translation>ಮಹಾ ಸೂಕ್ಷ್ಮ</translation>
    </message>
    <message>
        <source>Ends Precise</source>
        <translation>ಅಂತ್ಯ ಸೂಕ್ಷ್ಮ</translation>
    </message>
    <message>
        <source>Shift (days)</source>
        <translation>ಅಂತರ (ದಿನ)</translation>
    </message>
    <message>
        <source>Rows marked with a star differ</source>
        <translation>ನಕ್ಷತ್ರ ಗುರುತಿನ ಸಾಲುಗಳು ಭಿನ್ನ</translation>
    </message>
    <message>
        <source>The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, Lahiri Corrected, Krishnamurthy or None on the Data page to compare.</source>
        <translation>ಸೂಕ್ಷ್ಮ ಗಣನೆಯಲ್ಲಿ ಪ್ರಮಾಣಿತ ಅಯನಾಂಶ ಇಲ್ಲ: ಹೋಲಿಸಲು ವಿವರ ಪುಟದಲ್ಲಿ ಬಿ.ವಿ. ರಾಮನ್, ಲಾಹಿರಿ (ತಿದ್ದಿದ), ಕೃಷ್ಣಮೂರ್ತಿ ಅಥವಾ ಯಾವುದೂ ಇಲ್ಲ ಆರಿಸಿ.</translation>
    </message>
    <message>
        <source>The Precise ephemeris cannot calculate this chart: %1.</source>
        <translation>ಸೂಕ್ಷ್ಮ ಗಣನೆ ಈ ಕುಂಡಲಿಯನ್ನು ಲೆಕ್ಕಿಸಲಾಗದು: %1.</translation>
    </message>
    <message>
        <source>Classic against Precise ephemeris, ayanamsa %1, %2 node: %3</source>
        <translation>ಮೂಲ ವಿರುದ್ಧ ಸೂಕ್ಷ್ಮ ಗಣನೆ, ಅಯನಾಂಶ %1, %2 ರಾಹು: %3</translation>
    </message>
    <message>
        <source>true</source>
        <translation>ಸ್ಪಷ್ಟ</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>ಮಧ್ಯಮ</translation>
    </message>
    <message>
        <source>Dasa balance: Classic %1, Precise %2%3</source>
        <translation>ದಶಾ ಶೇಷ: ಮೂಲ %1, ಸೂಕ್ಷ್ಮ %2%3</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Chart of Now - </source>
        <translation>ಈಗಿನ ಕುಂಡಲಿ - </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ಹೆಸರು</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ವಿಳಾಸ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ಹುಡುಕು</translation>
    </message>
    <message>
        <source>Latitude Longitude</source>
        <translation>ಅಕ್ಷಾಂಶ ರೇಖಾಂಶ</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ವರ್ಷ</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ದಿನ</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>ಗಂಟೆ</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>ನಿಮಿ</translation>
    </message>
    <message>
        <source>Date / Birth</source>
        <translation>ಜನ್ಮ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>ಸಮಯ ವಲಯ</translation>
    </message>
    <message>
        <source>Hour Correction</source>
        <translation>ಗಂಟೆ ತಿದ್ದುಪಡಿ</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>ಅಯನಾಂಶ</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>ಪ್ರಮಾಣಿತ ಅಯನಾಂಶ</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>ಬಿ.ವಿ. ರಾಮನ್</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>ಲಾಹಿರಿ (ತಿದ್ದಿದ)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>ಕೃಷ್ಣಮೂರ್ತಿ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Check here to agree to the disclaimer</source>
        <translation>ನಿರಾಕರಣೆಗೆ ಒಪ್ಪಲು ಗುರುತು ಹಾಕಿ</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>ನಿರಾಕರಣೆ</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>ತೆರೆ...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>ಉಳಿಸು...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ಸಹಾಯ</translation>
    </message>
    <message>
        <source>Orvano banner</source>
        <translation>ಓರ್ವಾನೋ ಫಲಕ</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>ಅಲಂಕಾರ ಚಿತ್ರ</translation>
    </message>
    <message>
        <source>Chart of now</source>
        <translation>ಈಗಿನ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Looks up the latitude, longitude and time zone of the address</source>
        <translation>ವಿಳಾಸದ ಅಕ್ಷಾಂಶ, ರೇಖಾಂಶ, ಸಮಯ ವಲಯ ಹುಡುಕುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Ayanamsa of the natal chart; arrow keys choose</source>
        <translation>ಜನ್ಮ ಕುಂಡಲಿಯ ಅಯನಾಂಶ; ಬಾಣದ ಕೀಲಿಗಳಿಂದ ಆಯ್ಕೆ</translation>
    </message>
    <message>
        <source>GO can be pressed once this box is ticked</source>
        <translation>ಈ ಪೆಟ್ಟಿಗೆ ಗುರುತಿಸಿದ ನಂತರ GO ಒತ್ತಬಹುದು</translation>
    </message>
    <message>
        <source>Shows the disclaimer on the About Orvano page</source>
        <translation>ಓರ್ವಾನೋ ಬಗ್ಗೆ ಪುಟದಲ್ಲಿ ಹಕ್ಕು ನಿರಾಕರಣೆ ತೋರಿಸುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Checks the birth data, calculates the charts and opens the Charts page</source>
        <translation>ಜನನ ವಿವರ ಪರಿಶೀಲಿಸಿ, ಕುಂಡಲಿಗಳನ್ನು ಲೆಕ್ಕಿಸಿ, ಕುಂಡಲಿ ಪುಟ ತೆರೆಯುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Opens a birth-data file</source>
        <translation>ಜನನ ವಿವರ ಕಡತ ತೆರೆಯುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Saves the birth data to a file</source>
        <translation>ಜನನ ವಿವರವನ್ನು ಕಡತದಲ್ಲಿ ಉಳಿಸುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>ಸಹಾಯ ಪುಟವನ್ನು ತೆರೆಯುತ್ತದೆ</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Graha</source>
        <translation>ಗ್ರಹ</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>ರಾಶ್ಯಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>ನಕ್ಷತ್ರಾಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>ಉಪ ಅಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>ಉಪ-ಉಪ ಅಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Horoscope details</source>
        <translation>ಜಾತಕ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Planet details</source>
        <translation>ಗ್ರಹ ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>KP lords</source>
        <translation>ಕೆಪಿ ಅಧಿಪತಿಗಳು</translation>
    </message>
    <message>
        <source>The sign, star, sub and sub-sub lord of the Lagna and of each body</source>
        <translation>ಲಗ್ನ ಮತ್ತು ಪ್ರತಿ ಗ್ರಹದ ರಾಶಿ, ನಕ್ಷತ್ರ, ಉಪ, ಉಪ-ಉಪ ಅಧಿಪತಿಗಳು</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>Please check the latitude, longitude, date, timezone values. Apparently what you entered is not numeric.</source>
        <translation>ದಯವಿಟ್ಟು ಅಕ್ಷಾಂಶ, ರೇಖಾಂಶ, ದಿನಾಂಕ, ಸಮಯ ವಲಯ ಪರಿಶೀಲಿಸಿ. ನೀವು ನಮೂದಿಸಿದ್ದು ಸಂಖ್ಯೆಯಲ್ಲ ಎನಿಸುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Please check the year value. Range is 1850-2100. </source>
        <translation>ದಯವಿಟ್ಟು ವರ್ಷ ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ 1850-2100. </translation>
    </message>
    <message>
        <source>Please check the month value. Range is 1-12. </source>
        <translation>ದಯವಿಟ್ಟು ತಿಂಗಳು ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ 1-12. </translation>
    </message>
    <message>
        <source>Please check the day value. Range is 1-[28..31]. </source>
        <translation>ದಯವಿಟ್ಟು ದಿನ ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ 1-[28..31]. </translation>
    </message>
    <message>
        <source>Please check the hour value. Range is 0-24. </source>
        <translation>ದಯವಿಟ್ಟು ಗಂಟೆ ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ 0-24. </translation>
    </message>
    <message>
        <source>Please check the minute value. Range is 0-59. </source>
        <translation>ದಯವಿಟ್ಟು ನಿಮಿಷ ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ 0-59. </translation>
    </message>
    <message>
        <source>Please check the TZ value. Range is -12.0 to 12.0 </source>
        <translation>ದಯವಿಟ್ಟು ಸಮಯ ವಲಯ ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ -12.0 ರಿಂದ 12.0 </translation>
    </message>
    <message>
        <source>Please check the correction value. Range is -2 to 2. </source>
        <translation>ದಯವಿಟ್ಟು ತಿದ್ದುಪಡಿ ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ -2 ರಿಂದ 2. </translation>
    </message>
    <message>
        <source>Please check the date. %1 does not exist. </source>
        <translation>ದಯವಿಟ್ಟು ದಿನಾಂಕ ಪರಿಶೀಲಿಸಿ. %1 ಇಲ್ಲ. </translation>
    </message>
    <message>
        <source>Please check the latitude value. Range is -90 to 90. </source>
        <translation>ದಯವಿಟ್ಟು ಅಕ್ಷಾಂಶ ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ -90 ರಿಂದ 90. </translation>
    </message>
    <message>
        <source>Please check the longitude value. Range is -180 to 180. </source>
        <translation>ದಯವಿಟ್ಟು ರೇಖಾಂಶ ಪರಿಶೀಲಿಸಿ. ವ್ಯಾಪ್ತಿ -180 ರಿಂದ 180. </translation>
    </message>
</context>
<context>
    <name>EphemerisChoice</name>
    <message>
        <source>Ephemeris</source>
        <translation>ಗಣನಾ ಪದ್ಧತಿ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>ಮೂಲ</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>ಸೂಕ್ಷ್ಮ</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>ರಾಹು ಪಾತ</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>ಮಧ್ಯಮ</translation>
    </message>
    <message>
        <source>True</source>
        <translation>ಸ್ಪಷ್ಟ</translation>
    </message>
    <message>
        <source>Classic formulas or the Precise ephemeris for the charts GO calculates; remembered; arrow keys choose</source>
        <translation>GO ಲೆಕ್ಕಿಸುವ ಕುಂಡಲಿಗಳಿಗೆ ಮೂಲ ಸೂತ್ರಗಳು ಅಥವಾ ಸೂಕ್ಷ್ಮ ಗಣನೆ; ನೆನಪಿಡಲಾಗುತ್ತದೆ; ಬಾಣದ ಕೀಲಿಗಳಿಂದ ಆಯ್ಕೆ</translation>
    </message>
    <message>
        <source>Mean or true lunar node of the Precise ephemeris; remembered; arrow keys choose</source>
        <translation>ಸೂಕ್ಷ್ಮ ಗಣನೆಯ ಮಧ್ಯಮ ಅಥವಾ ಸ್ಪಷ್ಟ ರಾಹು; ನೆನಪಿಡಲಾಗುತ್ತದೆ; ಬಾಣದ ಕೀಲಿಗಳಿಂದ ಆಯ್ಕೆ</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ಪ್ರೊಫೈಲ್</translation>
    </message>
    <message>
        <source>Own choice</source>
        <translation>ಸ್ವಂತ ಆಯ್ಕೆ</translation>
    </message>
    <message>
        <source>Settings profile</source>
        <translation>ಸಂಯೋಜನೆಗಳ ಪ್ರೊಫೈಲ್</translation>
    </message>
    <message>
        <source>Sets the ephemeris, ayanamsa and node of a common convention; each can still be changed by itself</source>
        <translation>ಒಂದು ಸಾಮಾನ್ಯ ಪದ್ಧತಿಯ ಗಣನೆ, ಅಯನಾಂಶ ಮತ್ತು ರಾಹು ಬಿಂದುವನ್ನು ಒಟ್ಟಿಗೆ ಹೊಂದಿಸುತ್ತದೆ; ಪ್ರತಿಯೊಂದನ್ನೂ ಪ್ರತ್ಯೇಕವಾಗಿ ಬದಲಾಯಿಸಬಹುದು</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>ಅನಿರೀಕ್ಷಿತ ದೋಷ ಸಂಭವಿಸಿದೆ.</translation>
    </message>
</context>
<context>
    <name>ExplainPage</name>
    <message>
        <source>Paste the longitudes another program shows for this birth, one body a line, such as “Sun 252.5823”, “Moon Sg 12°34′56″” or “Lagna 12 Sag 34”:</source>
        <translation>ಈ ಜನನಕ್ಕೆ ಇತರ ಪ್ರೋಗ್ರಾಂ ತೋರುವ ಭೋಗಗಳನ್ನು ಅಂಟಿಸಿ, ಸಾಲಿಗೆ ಒಂದು ಗ್ರಹ, ಉದಾ. “Sun 252.5823”, “Moon Sg 12°34′56″” ಅಥವಾ “Lagna 12 Sag 34”:</translation>
    </message>
    <message>
        <source>Values of the other program</source>
        <translation>ಇತರ ಪ್ರೋಗ್ರಾಂನ ಮೌಲ್ಯಗಳು</translation>
    </message>
    <message>
        <source>&amp;Explain the differences</source>
        <translation>ವ್ಯತ್ಯಾಸಗಳನ್ನು ವಿವರಿಸು (&amp;E)</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ಗ್ರಹ</translation>
    </message>
    <message>
        <source>What is left over per body, in arc seconds</source>
        <translation>ಪ್ರತಿ ಗ್ರಹಕ್ಕೆ ಉಳಿಕೆ, ಕಲಾ ಸೆಕೆಂಡುಗಳಲ್ಲಿ</translation>
    </message>
    <message>
        <source>These lines cannot be read:</source>
        <translation>ಈ ಸಾಲುಗಳನ್ನು ಓದಲಾಗದು:</translation>
    </message>
    <message>
        <source>Paste the values first: one body a line, such as &quot;Sun 252.5823&quot;.</source>
        <translation>ಮೊದಲು ಮೌಲ್ಯಗಳನ್ನು ಅಂಟಿಸಿ: ಸಾಲಿಗೆ ಒಂದು ಗ್ರಹ, ಉದಾ. &quot;Sun 252.5823&quot;.</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the values are explained against its chart.</source>
        <translation>ಮೊದಲು ವಿವರ ಪುಟದಲ್ಲಿ GO ಒತ್ತಿ: ಮೌಲ್ಯಗಳನ್ನು ಅದರ ಕುಂಡಲಿಯೊಂದಿಗೆ ವಿವರಿಸಲಾಗುತ್ತದೆ.</translation>
    </message>
    <message>
        <source>Left over</source>
        <translation>ಉಳಿದ ವ್ಯತ್ಯಾಸ</translation>
    </message>
    <message>
        <source>%1 dasa start</source>
        <translation>%1 ದಶೆಯ ಆರಂಭ</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 ದಿನಗಳು</translation>
    </message>
</context>
<context>
    <name>FormCreate</name>
    <message>
        <source>Now - Lat:40.68, Lng:-73.95, </source>
        <translation>ಈಗ - ಅಕ್ಷಾಂಶ:40.68, ರೇಖಾಂಶ:-73.95, </translation>
    </message>
    <message>
        <source>TZ: -5.0, DST: </source>
        <translation>ಸಮಯ ವಲಯ: -5.0, DST: </translation>
    </message>
</context>
<context>
    <name>GeocodeLookup</name>
    <message>
        <source>Search gave up: no reply within %1 seconds.</source>
        <translation>ಹುಡುಕಾಟ ನಿಂತಿತು: %1 ಸೆಕೆಂಡುಗಳಲ್ಲಿ ಉತ್ತರವಿಲ್ಲ.</translation>
    </message>
</context>
<context>
    <name>GoHandlers</name>
    <message>
        <source>Unknown</source>
        <translation>ಅಜ್ಞಾತ</translation>
    </message>
</context>
<context>
    <name>HttpFetcher</name>
    <message>
        <source>Cannot open URL %1 (%2)</source>
        <translation>URL %1 ತೆರೆಯಲಾಗದು (%2)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP ಸ್ಥಿತಿ %1</translation>
    </message>
    <message>
        <source>another lookup is running</source>
        <translation>ಇನ್ನೊಂದು ಹುಡುಕಾಟ ನಡೆಯುತ್ತಿದೆ</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>http ಅಥವಾ https ವಿಳಾಸವಲ್ಲ</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 ಸೆಕೆಂಡುಗಳಲ್ಲಿ ಉತ್ತರವಿಲ್ಲ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>Print Chart Sheet</source>
        <translation>ಕುಂಡಲಿ ಹಾಳೆ ಮುದ್ರಿಸು</translation>
    </message>
</context>
<context>
    <name>MatchHandlers</name>
    <message>
        <source>Print Match</source>
        <translation>ಹೊಂದಾಣಿಕೆ ಮುದ್ರಿಸು</translation>
    </message>
</context>
<context>
    <name>MatchPage</name>
    <message>
        <source>latitude</source>
        <translation>ಅಕ್ಷಾಂಶ</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>ರೇಖಾಂಶ</translation>
    </message>
    <message>
        <source>year</source>
        <translation>ವರ್ಷ</translation>
    </message>
    <message>
        <source>month</source>
        <translation>ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>day</source>
        <translation>ಹಗಲು</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ಗಂಟೆ</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>ನಿಮಿಷ</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>ಸಮಯ ವಲಯ</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>ತಿದ್ದುಪಡಿ</translation>
    </message>
    <message>
        <source>The groom&apos;s (B) birth data: </source>
        <translation>ವರನ (ಬಿ) ಜನನ ವಿವರ: </translation>
    </message>
    <message>
        <source> The groom&apos;s %1 box holds no number.</source>
        <translation> ವರನ %1 ಪೆಟ್ಟಿಗೆಯಲ್ಲಿ ಸಂಖ್ಯೆ ಇಲ್ಲ.</translation>
    </message>
    <message>
        <source>Groom&apos;s </source>
        <translation>ವರನ </translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>ಹೆಸರಿಲ್ಲದ</translation>
    </message>
    <message>
        <source>A (bride): %1</source>
        <translation>ಎ (ವಧು): %1</translation>
    </message>
    <message>
        <source>B (groom): %1</source>
        <translation>ಬಿ (ವರ): %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5, zone %6</source>
        <translation>%1-%2-%3 %4:%5, ವಲಯ %6</translation>
    </message>
    <message>
        <source> dosha: none</source>
        <translation> ದೋಷ: ಇಲ್ಲ</translation>
    </message>
    <message>
        <source> dosha: present, not cancelled</source>
        <translation> ದೋಷ: ಇದೆ, ರದ್ದಾಗಿಲ್ಲ</translation>
    </message>
    <message>
        <source> dosha: cancelled (</source>
        <translation> ದೋಷ: ರದ್ದು (</translation>
    </message>
    <message>
        <source> (afflicting, lifted)</source>
        <translation> (ಪೀಡಕ, ನಿವಾರಿತ)</translation>
    </message>
    <message>
        <source> (afflicting)</source>
        <translation> (ಪೀಡಕ)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Match heading</source>
        <translation>ಹೊಂದಾಣಿಕೆ ಶೀರ್ಷಿಕೆ</translation>
    </message>
    <message>
        <source>Birth stars</source>
        <translation>ಜನ್ಮ ನಕ್ಷತ್ರಗಳು</translation>
    </message>
    <message>
        <source>Birth star</source>
        <translation>ಜನ್ಮ ನಕ್ಷತ್ರ</translation>
    </message>
    <message>
        <source>A (bride)</source>
        <translation>ಎ (ವಧು)</translation>
    </message>
    <message>
        <source>B (groom)</source>
        <translation>ಬಿ (ವರ)</translation>
    </message>
    <message>
        <source>Kutas</source>
        <translation>ಕೂಟಗಳು</translation>
    </message>
    <message>
        <source>Kuta</source>
        <translation>ಕೂಟ</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>ಅಂಕಗಳು</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>ಗರಿಷ್ಠ</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>ಅರ್ಥ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Poruthams</source>
        <translation>ಪೊರುತ್ತಂಗಳು</translation>
    </message>
    <message>
        <source>Porutham</source>
        <translation>ಪೊರುತ್ತಂ</translation>
    </message>
    <message>
        <source>Agrees</source>
        <translation>ಹೊಂದುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>ತೀರ್ಪು</translation>
    </message>
    <message>
        <source>Mars check</source>
        <translation>ಕುಜ ದೋಷ ಪರೀಕ್ಷೆ</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>ಕುಜ</translation>
    </message>
    <message>
        <source>A (bride): the chart calculated by GO on the Data page, which must be pressed first.  B (groom): type the birth data or open a file, then press Match.</source>
        <translation>ಎ (ವಧು): ವಿವರ ಪುಟದಲ್ಲಿ GO ಲೆಕ್ಕಿಸಿದ ಕುಂಡಲಿ, ಅದನ್ನು ಮೊದಲು ಒತ್ತಬೇಕು.  ಬಿ (ವರ): ಜನನ ವಿವರ ಟೈಪ್ ಮಾಡಿ ಅಥವಾ ಕಡತ ತೆರೆದು, ನಂತರ ಹೊಂದಿಸು ಒತ್ತಿ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ಹೆಸರು</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>ವರ್ಷ</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>ದಿನ</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ಗಂಟೆ</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>ನಿಮಿಷ</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>ಸಮಯ ವಲಯ</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>ತಿದ್ದುಪಡಿ</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>ಅಕ್ಷಾಂಶ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>ರೇಖಾಂಶ</translation>
    </message>
    <message>
        <source>Groom&apos;s ayanamsa</source>
        <translation>ವರನ ಅಯನಾಂಶ</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>ಪ್ರಮಾಣಿತ ಅಯನಾಂಶ</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>ಬಿ.ವಿ. ರಾಮನ್</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>ಲಾಹಿರಿ (ತಿದ್ದಿದ)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>ಕೃಷ್ಣಮೂರ್ತಿ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>ಅಯನಾಂಶ</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>ತೆರೆ (&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>ಹೊಂದಿಸು (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ಮುದ್ರಿಸು (&amp;P)...</translation>
    </message>
    <message>
        <source>Open the groom&apos;s birth-data file</source>
        <translation>ವರನ ಜನನ ವಿವರ ಕಡತ ತೆರೆ</translation>
    </message>
    <message>
        <source>Match status</source>
        <translation>ಹೊಂದಾಣಿಕೆ ಸ್ಥಿತಿ</translation>
    </message>
    <message>
        <source>Nothing matched yet.</source>
        <translation>ಇನ್ನೂ ಏನೂ ಹೊಂದಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>The groom&apos;s boxes have changed since the match below: press Match to match them.</source>
        <translation>ಕೆಳಗಿನ ಹೊಂದಾಣಿಕೆಯ ನಂತರ ವರನ ಪೆಟ್ಟಿಗೆಗಳು ಬದಲಾಗಿವೆ: ಹೊಂದಿಸಲು ಹೊಂದಿಸು ಒತ್ತಿ.</translation>
    </message>
    <message>
        <source>Match of %1 (A, bride), born %2, and %3 (B, groom), born %4</source>
        <translation>%1 (ಎ, ವಧು), ಜನನ %2, ಮತ್ತು %3 (ಬಿ, ವರ), ಜನನ %4 ಹೊಂದಾಣಿಕೆ</translation>
    </message>
    <message>
        <source>Matched: %1 and %2.</source>
        <translation>ಹೊಂದಿದೆ: %1 ಮತ್ತು %2.</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>ಜನನ</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>ನಕ್ಷತ್ರ</translation>
    </message>
    <message>
        <source> pada </source>
        <translation> ಪಾದ </translation>
    </message>
    <message>
        <source>Rashi</source>
        <translation>ರಾಶಿ</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>ಲಗ್ನ</translation>
    </message>
    <message>
        <source>Rajju</source>
        <translation>ರಜ್ಜು</translation>
    </message>
    <message>
        <source>Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.</source>
        <translation>ಒಟ್ಟು: 36 ರಲ್ಲಿ %1.  %2.  %3.  ರದ್ದಾದ ದೋಷಗಳ ನಂತರ: 36 ರಲ್ಲಿ %4.</translation>
    </message>
    <message>
        <source>Nadi</source>
        <translation>ನಾಡಿ</translation>
    </message>
    <message>
        <source>Bhakoot</source>
        <translation>ಭಕೂಟ</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ಹೌದು</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>House from </source>
        <translation>ಭಾವ — </translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>ಅಪವಾದಗಳು</translation>
    </message>
    <message>
        <source>Afflicted</source>
        <translation>ಪೀಡಿತ</translation>
    </message>
    <message>
        <source>Poruthams: %1 of 10 agree, %2.  Mars: %3.</source>
        <translation>ಪೊರುತ್ತಂಗಳು: 10 ರಲ್ಲಿ %1 ಹೊಂದಿವೆ, %2.  ಕುಜ: %3.</translation>
    </message>
    <message>
        <source>Not matched: %1</source>
        <translation>ಹೊಂದಿಲ್ಲ: %1</translation>
    </message>
    <message>
        <source>  Below, still the earlier match: %1.</source>
        <translation>  ಕೆಳಗೆ ಇನ್ನೂ ಹಿಂದಿನ ಹೊಂದಾಣಿಕೆ: %1.</translation>
    </message>
    <message>
        <source>Nothing matched: the groom&apos;s boxes are empty.</source>
        <translation>ಹೊಂದಾಣಿಕೆ ಇಲ್ಲ: ವರನ ಪೆಟ್ಟಿಗೆಗಳು ಖಾಲಿ.</translation>
    </message>
    <message>
        <source>Horoscope match</source>
        <translation>ಜಾತಕ ಹೊಂದಾಣಿಕೆ</translation>
    </message>
</context>
<context>
    <name>MoreCharts</name>
    <message>
        <source>Panel choice</source>
        <translation>ಫಲಕದ ಆಯ್ಕೆ</translation>
    </message>
    <message>
        <source>Bhava chart</source>
        <translation>ಭಾವ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>More divisions</source>
        <translation>ಇತರ ವರ್ಗಗಳು</translation>
    </message>
    <message>
        <source>Draws any of the sixteen divisions or the bhava chart in the divisional chart</source>
        <translation>ವರ್ಗ ಕುಂಡಲಿಯಲ್ಲಿ ಹದಿನಾರು ವರ್ಗಗಳಲ್ಲಿ ಯಾವುದಾದರೂ ಅಥವಾ ಭಾವ ಕುಂಡಲಿ ತೋರುತ್ತದೆ</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>ಭಾವಗಳು</translation>
    </message>
    <message>
        <source>House system</source>
        <translation>ಭಾವ ಪದ್ಧತಿ</translation>
    </message>
    <message>
        <source>House system of the bhava chart and of the KP tables on the Vargas page</source>
        <translation>ಭಾವ ಕುಂಡಲಿ ಮತ್ತು ವರ್ಗ ಪುಟದ ಕೆಪಿ ಕೋಷ್ಟಕಗಳ ಭಾವ ಪದ್ಧತಿ</translation>
    </message>
    <message>
        <source>House system note</source>
        <translation>ಭಾವ ಪದ್ಧತಿ ಟಿಪ್ಪಣಿ</translation>
    </message>
    <message>
        <source>Divisional chart title</source>
        <translation>ವರ್ಗ ಕುಂಡಲಿ ಶೀರ್ಷಿಕೆ</translation>
    </message>
</context>
<context>
    <name>OrvFile</name>
    <message>
        <source>Cannot save the file</source>
        <translation>ಕಡತ ಉಳಿಸಲಾಗದು</translation>
    </message>
    <message>
        <source>It cannot be created.</source>
        <translation>ಇದನ್ನು ರಚಿಸಲಾಗದು.</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>ಕಡತ ತೆರೆಯಲಾಗದು</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>ಇದು ಸಾಮಾನ್ಯ ಕಡತವಲ್ಲ.</translation>
    </message>
    <message>
        <source>It cannot be opened.</source>
        <translation>ಇದನ್ನು ತೆರೆಯಲಾಗದು.</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>ಕಡತ ಓದಲಾಗದು</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>ಇದನ್ನು ಓದಲಾಗದು.</translation>
    </message>
    <message>
        <source>The new file could not take the name; any file of that name is unchanged.</source>
        <translation>ಹೊಸ ಕಡತಕ್ಕೆ ಆ ಹೆಸರು ನೀಡಲಾಗಲಿಲ್ಲ; ಆ ಹೆಸರಿನ ಯಾವುದೇ ಕಡತ ಬದಲಾಗಿಲ್ಲ.</translation>
    </message>
    <message>
        <source>Cannot open the file %1</source>
        <translation>%1 ಕಡತ ತೆರೆಯಲಾಗದು</translation>
    </message>
</context>
<context>
    <name>PageList</name>
    <message>
        <source>Data</source>
        <translation>ವಿವರ</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>ವಿವರಗಳು</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>ಸೆಲ್ಟಿಕ್</translation>
    </message>
    <message>
        <source>About Orvano</source>
        <translation>ಓರ್ವಾನೋ ಬಗ್ಗೆ</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>ಹೊಂದಾಣಿಕೆ</translation>
    </message>
    <message>
        <source>Vargas</source>
        <translation>ವರ್ಗಗಳು</translation>
    </message>
    <message>
        <source>Birth time</source>
        <translation>ಜನನ ಸಮಯ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>ಹೋಲಿಕೆ</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ಬಲ</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>ದಶೆಗಳು</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>ವರ್ಷಫಲ</translation>
    </message>
    <message>
        <source>Charts list</source>
        <translation>ಕುಂಡಲಿ ಪಟ್ಟಿ</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>ವಿವರಣೆ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pancha-vargeeya bala</source>
        <translation>ಪಂಚವರ್ಗೀಯ ಬಲ</translation>
    </message>
    <message>
        <source>kshetra %1, uchcha %2, hadda %3, drekkana %4, navamsa %5</source>
        <translation>ಕ್ಷೇತ್ರ %1, ಉಚ್ಚ %2, ಹದ್ದಾ %3, ದ್ರೇಕ್ಕಾಣ %4, ನವಾಂಶ %5</translation>
    </message>
    <message>
        <source>moment</source>
        <translation>ಕ್ಷಣ</translation>
    </message>
    <message>
        <source>today</source>
        <translation>ಇಂದು</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; ಈಗಾಗಲೇ ಇದೆ.
ಅದನ್ನು ಬದಲಿಸಬೇಕೇ?</translation>
    </message>
    <message>
        <source>Save image as</source>
        <translation>ಚಿತ್ರವನ್ನು ಹೀಗೆ ಉಳಿಸು</translation>
    </message>
    <message>
        <source>Birth files (*.orv *.jhd *.csv)</source>
        <translation>ಜನನ ಕಡತಗಳು (*.orv *.jhd *.csv)</translation>
    </message>
    <message>
        <source>Orvano Files (*.orv)</source>
        <translation>ಓರ್ವಾನೋ ಕಡತಗಳು (*.orv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>ಎಲ್ಲ ಕಡತಗಳು (*)</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Chart Style</source>
        <translation>ಕುಂಡಲಿ ಶೈಲಿ</translation>
    </message>
    <message>
        <source>South</source>
        <translation>ದಕ್ಷಿಣ</translation>
    </message>
    <message>
        <source>North</source>
        <translation>ಉತ್ತರ</translation>
    </message>
    <message>
        <source>East</source>
        <translation>ಪೂರ್ವ</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>ದೃಷ್ಟಿ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ಸೂರ್ಯ</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>ಬುಧ</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>ಶುಕ್ರ</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>ಕುಜ</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>ಗುರು</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>ಶನಿ</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>ಚಂದ್ರ</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>ರಾಹು</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>ಕೇತು</translation>
    </message>
    <message>
        <source>Secondary Chart</source>
        <translation>ಎರಡನೇ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Style of all four charts; arrow keys choose</source>
        <translation>ನಾಲ್ಕೂ ಕುಂಡಲಿಗಳ ಶೈಲಿ; ಬಾಣದ ಕೀಲಿಗಳಿಂದ ಆಯ್ಕೆ</translation>
    </message>
    <message>
        <source>Planet whose aspects the charts draw; arrow keys choose</source>
        <translation>ಕುಂಡಲಿಗಳು ತೋರುವ ದೃಷ್ಟಿಯ ಗ್ರಹ; ಬಾಣದ ಕೀಲಿಗಳಿಂದ ಆಯ್ಕೆ</translation>
    </message>
    <message>
        <source>Division of the divisional chart; arrow keys choose</source>
        <translation>ವರ್ಗ ಕುಂಡಲಿಯ ವಿಭಾಗ; ಬಾಣದ ಕೀಲಿಗಳಿಂದ ಆಯ್ಕೆ</translation>
    </message>
</context>
<context>
    <name>RulingPlanets</name>
    <message>
        <source>day %1, Moon sign %2, Moon star %3, Lagna sign %4, Lagna star %5.</source>
        <translation>ವಾರ %1, ಚಂದ್ರ ರಾಶಿ %2, ಚಂದ್ರ ನಕ್ಷತ್ರ %3, ಲಗ್ನ ರಾಶಿ %4, ಲಗ್ನ ನಕ್ಷತ್ರ %5.</translation>
    </message>
    <message>
        <source>, zone %1</source>
        <translation>, ವಲಯ %1</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement, %1, at the birth place: %2</source>
        <translation>ತೀರ್ಮಾನದ ಕ್ಷಣದ ಕೆಪಿ ಆಳುವ ಗ್ರಹಗಳು, %1, ಜನನ ಸ್ಥಳದಲ್ಲಿ: %2</translation>
    </message>
    <message>
        <source>cannot be calculated.</source>
        <translation>ಲೆಕ್ಕಿಸಲಾಗದು.</translation>
    </message>
    <message>
        <source>Ruling planets at birth</source>
        <translation>ಜನನದ ಆಳುವ ಗ್ರಹಗಳು</translation>
    </message>
    <message>
        <source>Moment of &amp;judgement (clock of the birth&apos;s zone):</source>
        <translation>ತೀರ್ಮಾನದ ಕ್ಷಣ (ಜನನ ವಲಯದ ಗಡಿಯಾರ) (&amp;J):</translation>
    </message>
    <message>
        <source>Moment of judgement</source>
        <translation>ತೀರ್ಮಾನದ ಕ್ಷಣ</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>ಈಗ (&amp;N)</translation>
    </message>
    <message>
        <source>Judge at the present moment</source>
        <translation>ಈಗಿನ ಕ್ಷಣದಲ್ಲಿ ತೀರ್ಮಾನಿಸು</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement</source>
        <translation>ತೀರ್ಮಾನದ ಕ್ಷಣದ ಕೆಪಿ ಆಳುವ ಗ್ರಹಗಳು</translation>
    </message>
    <message>
        <source>Ruling planets at birth, %1, at the birth place: %2</source>
        <translation>ಜನನದ ಆಳುವ ಗ್ರಹಗಳು, %1, ಜನನ ಸ್ಥಳದಲ್ಲಿ: %2</translation>
    </message>
</context>
<context>
    <name>StrengthBars</name>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>, required %1</source>
        <translation>, ಅಗತ್ಯ %1</translation>
    </message>
</context>
<context>
    <name>StrengthPage</name>
    <message>
        <source>Print Strength</source>
        <translation>ಬಲ ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2, next sunrise %3 (%4).</source>
        <translation>ಸೂರ್ಯೋದಯ %1, ಸೂರ್ಯಾಸ್ತ %2, ಮುಂದಿನ ಸೂರ್ಯೋದಯ %3 (%4).</translation>
    </message>
    <message>
        <source>No sunrise: %1.</source>
        <translation>ಸೂರ್ಯೋದಯವಿಲ್ಲ: %1.</translation>
    </message>
    <message>
        <source>Vedic day %1 (lord %2), hora of %3, %4 birth, %5 ghatis since sunrise.</source>
        <translation>ವಾರ %1 (ಅಧಿಪತಿ %2), %3 ಹೋರಾ, %4 ಜನನ, ಸೂರ್ಯೋದಯದಿಂದ %5 ಘಟಿ.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>ಹಗಲು</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ರಾತ್ರಿ</translation>
    </message>
    <message>
        <source>%1: %2 rupas, required %3 (BPHS 27); ratio %4, rank %5</source>
        <translation>%1: %2 ರೂಪ, ಅಗತ್ಯ %3 (BPHS 27); ಅನುಪಾತ %4, ಶ್ರೇಣಿ %5</translation>
    </message>
    <message>
        <source>%1 Bala</source>
        <translation>%1 ಬಲ</translation>
    </message>
    <message>
        <source>The sum of its sub-parts above</source>
        <translation>ಮೇಲಿನ ಉಪಭಾಗಗಳ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Total (virupas)</source>
        <translation>ಒಟ್ಟು (ವಿರೂಪ)</translation>
    </message>
    <message>
        <source>The six groups added</source>
        <translation>ಆರು ಗುಂಪುಗಳ ಮೊತ್ತ</translation>
    </message>
    <message>
        <source>Rupas</source>
        <translation>ರೂಪ</translation>
    </message>
    <message>
        <source>Virupas / 60</source>
        <translation>ವಿರೂಪ / 60</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>ಅಗತ್ಯ</translation>
    </message>
    <message>
        <source>Sun 5, Moon 6, Mars 5, Mercury 7, Jupiter 6.5, Venus 5.5, Saturn 5 rupas (BPHS 27)</source>
        <translation>ಸೂರ್ಯ 5, ಚಂದ್ರ 6, ಕುಜ 5, ಬುಧ 7, ಗುರು 6.5, ಶುಕ್ರ 5.5, ಶನಿ 5 ರೂಪ (BPHS 27)</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>ಅನುಪಾತ</translation>
    </message>
    <message>
        <source>Rupas / required</source>
        <translation>ರೂಪ / ಅಗತ್ಯ</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>ಶ್ರೇಣಿ</translation>
    </message>
    <message>
        <source>1 the highest ratio</source>
        <translation>1 = ಗರಿಷ್ಠ ಅನುಪಾತ</translation>
    </message>
    <message>
        <source>Ishta = square root of (Uccha Bala x Cheshta Bala) (BPHS 28)</source>
        <translation>ಇಷ್ಟ = (ಉಚ್ಚ ಬಲ x ಚೇಷ್ಟಾ ಬಲ) ವರ್ಗಮೂಲ (BPHS 28)</translation>
    </message>
    <message>
        <source>Kashta = square root of ((60 - Uccha) x (60 - Cheshta)) (BPHS 28)</source>
        <translation>ಕಷ್ಟ = ((60 - ಉಚ್ಚ) x (60 - ಚೇಷ್ಟಾ)) ವರ್ಗಮೂಲ (BPHS 28)</translation>
    </message>
    <message>
        <source>Ishta</source>
        <translation>ಇಷ್ಟ</translation>
    </message>
    <message>
        <source>Kashta</source>
        <translation>ಕಷ್ಟ</translation>
    </message>
    <message>
        <source>10 virupas for each house away from the house where the sign&apos;s kind is weakest (B.V. Raman, Graha and Bhava Balas, ch. IX)</source>
        <translation>ರಾಶಿಯ ಬಗೆ ಅತ್ಯಂತ ದುರ್ಬಲವಾದ ಭಾವದಿಂದ ಪ್ರತಿ ಭಾವ ದೂರಕ್ಕೆ 10 ವಿರೂಪ (ಬಿ.ವಿ. ರಾಮನ್, ಗ್ರಹ ಮತ್ತು ಭಾವ ಬಲ, ಅ. IX)</translation>
    </message>
    <message>
        <source>A quarter of the benefics&apos; aspects on the house&apos;s middle less a quarter of the malefics&apos; (BPHS 26-27)</source>
        <translation>ಭಾವ ಮಧ್ಯದ ಮೇಲೆ ಶುಭ ಗ್ರಹ ದೃಷ್ಟಿಗಳ ಕಾಲು ಭಾಗ, ಪಾಪ ಗ್ರಹ ದೃಷ್ಟಿಗಳ ಕಾಲು ಭಾಗ ಕಳೆದು (BPHS 26-27)</translation>
    </message>
    <message>
        <source>The Shadbala total of the house&apos;s lord</source>
        <translation>ಭಾವಾಧಿಪತಿಯ ಒಟ್ಟು ಷಡ್ಬಲ</translation>
    </message>
    <message>
        <source>House %1 in %2 houses: %3 rupas, rank %4</source>
        <translation>ಭಾವ %1, %2 ಭಾವಗಳಲ್ಲಿ: %3 ರೂಪ, ಶ್ರೇಣಿ %4</translation>
    </message>
    <message>
        <source>Bhavadhipati + Dig + Drishti</source>
        <translation>ಭಾವಾಧಿಪತಿ + ದಿಕ್ + ದೃಷ್ಟಿ</translation>
    </message>
    <message>
        <source>The planet&apos;s table of bindus, as the Charts page lists it</source>
        <translation>ಗ್ರಹದ ಬಿಂದು ಕೋಷ್ಟಕ, ಕುಂಡಲಿ ಪುಟದಲ್ಲಿರುವಂತೆ</translation>
    </message>
    <message>
        <source>Trikona Shodhana: each triplicity loses its smallest count (BPHS 67)</source>
        <translation>ತ್ರಿಕೋನ ಶೋಧನೆ: ಪ್ರತಿ ತ್ರಿಕೋನ ತನ್ನ ಕನಿಷ್ಠ ಸಂಖ್ಯೆಯನ್ನು ಕಳೆಯುತ್ತದೆ (BPHS 67)</translation>
    </message>
    <message>
        <source>Ekadhipatya Shodhana of the two signs of one lord, by their counts and occupants (BPHS 68)</source>
        <translation>ಒಂದೇ ಅಧಿಪತಿಯ ಎರಡು ರಾಶಿಗಳ ಏಕಾಧಿಪತ್ಯ ಶೋಧನೆ, ಅವುಗಳ ಸಂಖ್ಯೆ ಮತ್ತು ಸ್ಥಿತ ಗ್ರಹಗಳಿಂದ (BPHS 68)</translation>
    </message>
    <message>
        <source>%1 trikona</source>
        <translation>%1 ತ್ರಿಕೋನ</translation>
    </message>
    <message>
        <source>%1 ekadhipatya</source>
        <translation>%1 ಏಕಾಧಿಪತ್ಯ</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>ಲಗ್ನ</translation>
    </message>
    <message>
        <source>The Lagna&apos;s own table (BPHS 66)</source>
        <translation>ಲಗ್ನದ ಸ್ವಂತ ಕೋಷ್ಟಕ (BPHS 66)</translation>
    </message>
    <message>
        <source>Sarva</source>
        <translation>ಸರ್ವ</translation>
    </message>
    <message>
        <source>Sarvashtakavarga without the Lagna: the seven planets&apos; tables</source>
        <translation>ಲಗ್ನ ರಹಿತ ಸರ್ವಾಷ್ಟಕವರ್ಗ: ಏಳು ಗ್ರಹಗಳ ಕೋಷ್ಟಕಗಳು</translation>
    </message>
    <message>
        <source>Sarva with Lagna</source>
        <translation>ಲಗ್ನ ಸಹಿತ ಸರ್ವ</translation>
    </message>
    <message>
        <source>Sarvashtakavarga with the Lagna&apos;s own table too</source>
        <translation>ಲಗ್ನದ ಕೋಷ್ಟಕ ಸಹಿತ ಸರ್ವಾಷ್ಟಕವರ್ಗ</translation>
    </message>
    <message>
        <source>Of the doubly reduced table: sign multipliers Ari 7, Tau 10, Gem 8, Can 4, Leo 10, Vir 5, Lib 7, Sco 8, Sag 9, Cap 5, Aqu 11, Pis 12; planet multipliers Jupiter 10, Mars 8, Venus 7, the others 5 (BPHS 69)</source>
        <translation>ಎರಡು ಬಾರಿ ಶೋಧಿಸಿದ ಕೋಷ್ಟಕದಿಂದ: ರಾಶಿ ಗುಣಕಗಳು ಮೇಷ 7, ವೃಷಭ 10, ಮಿಥುನ 8, ಕರ್ಕಾಟಕ 4, ಸಿಂಹ 10, ಕನ್ಯಾ 5, ತುಲಾ 7, ವೃಶ್ಚಿಕ 8, ಧನು 9, ಮಕರ 5, ಕುಂಭ 11, ಮೀನ 12; ಗ್ರಹ ಗುಣಕಗಳು ಗುರು 10, ಕುಜ 8, ಶುಕ್ರ 7, ಇತರರು 5 (BPHS 69)</translation>
    </message>
    <message>
        <source>Rasi pinda</source>
        <translation>ರಾಶಿ ಪಿಂಡ</translation>
    </message>
    <message>
        <source>Graha pinda</source>
        <translation>ಗ್ರಹ ಪಿಂಡ</translation>
    </message>
    <message>
        <source>Shodhya pinda</source>
        <translation>ಶೋಧ್ಯ ಪಿಂಡ</translation>
    </message>
    <message>
        <source>Rules: Shadbala after BPHS 27 (Cheshta from mean longitudes; Rahu and Ketu aspects %1); houses %2; sunrise by %3; %4 horas; Gulika at the %5 and Mandi at the %6 of Saturn&apos;s part.</source>
        <translation>ನಿಯಮಗಳು: BPHS 27 ರಂತೆ ಷಡ್ಬಲ (ಮಧ್ಯಮ ಭೋಗಗಳಿಂದ ಚೇಷ್ಟಾ; ರಾಹು ಮತ್ತು ಕೇತು ದೃಷ್ಟಿ %1); ಭಾವಗಳು %2; ಸೂರ್ಯೋದಯ %3 ರಂತೆ; %4 ಹೋರಾಗಳು; ಶನಿಯ ಭಾಗದ %5 ರಲ್ಲಿ ಗುಳಿಕ ಮತ್ತು %6 ರಲ್ಲಿ ಮಾಂದಿ.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ಬಲ</translation>
    </message>
    <message>
        <source>Vedic day</source>
        <translation>ವಾರ</translation>
    </message>
    <message>
        <source>Shadbala against the required minimum (rupas; the line marks the minimum)</source>
        <translation>ಅಗತ್ಯ ಕನಿಷ್ಠದ ಎದುರು ಷಡ್ಬಲ (ರೂಪ; ರೇಖೆ ಕನಿಷ್ಠವನ್ನು ತೋರುತ್ತದೆ)</translation>
    </message>
    <message>
        <source>Shadbala picture</source>
        <translation>ಷಡ್ಬಲ ಚಿತ್ರ</translation>
    </message>
    <message>
        <source>rupas</source>
        <translation>ರೂಪ</translation>
    </message>
    <message>
        <source>Shadbala sub-parts</source>
        <translation>ಷಡ್ಬಲ ಉಪಭಾಗಗಳು</translation>
    </message>
    <message>
        <source>Part (virupas)</source>
        <translation>ಭಾಗ (ವಿರೂಪ)</translation>
    </message>
    <message>
        <source>Ishta and Kashta phala (virupas)</source>
        <translation>ಇಷ್ಟ ಮತ್ತು ಕಷ್ಟ ಫಲ (ವಿರೂಪ)</translation>
    </message>
    <message>
        <source>Ishta and Kashta</source>
        <translation>ಇಷ್ಟ ಮತ್ತು ಕಷ್ಟ</translation>
    </message>
    <message>
        <source>Bhava Bala of the twelve houses (rupas)</source>
        <translation>ಹನ್ನೆರಡು ಭಾವಗಳ ಭಾವ ಬಲ (ರೂಪ)</translation>
    </message>
    <message>
        <source>Bhava Bala picture</source>
        <translation>ಭಾವ ಬಲ ಚಿತ್ರ</translation>
    </message>
    <message>
        <source>Bhava Bala</source>
        <translation>ಭಾವ ಬಲ</translation>
    </message>
    <message>
        <source>House</source>
        <translation>ಭಾವ</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>ರಾಶಿ</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>ಅಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Bhavadhipati</source>
        <translation>ಭಾವಾಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>ದಿಕ್</translation>
    </message>
    <message>
        <source>Drishti</source>
        <translation>ದೃಷ್ಟಿ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Ashtakavarga reduced</source>
        <translation>ಶೋಧಿತ ಅಷ್ಟಕವರ್ಗ</translation>
    </message>
    <message>
        <source>Ashtakavarga reductions</source>
        <translation>ಅಷ್ಟಕವರ್ಗ ಶೋಧನೆಗಳು</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>ಕೋಷ್ಟಕ</translation>
    </message>
    <message>
        <source>Pindas</source>
        <translation>ಪಿಂಡಗಳು</translation>
    </message>
    <message>
        <source>Pinda</source>
        <translation>ಪಿಂಡ</translation>
    </message>
    <message>
        <source>Upagrahas</source>
        <translation>ಉಪಗ್ರಹಗಳು</translation>
    </message>
    <message>
        <source>Upagraha</source>
        <translation>ಉಪಗ್ರಹ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>ರೇಖಾಂಶ</translation>
    </message>
    <message>
        <source>Rules followed</source>
        <translation>ಅನುಸರಿಸಿದ ನಿಯಮಗಳು</translation>
    </message>
    <message>
        <source>&amp;Print strengths...</source>
        <translation>ಬಲಗಳನ್ನು ಮುದ್ರಿಸು (&amp;P)...</translation>
    </message>
    <message>
        <source>Print strengths</source>
        <translation>ಬಲಗಳನ್ನು ಮುದ್ರಿಸು</translation>
    </message>
</context>
<context>
    <name>SunriseLines</name>
    <message>
        <source>Sunrise %1, sunset %2 (upper limb, standard refraction)</source>
        <translation>ಸೂರ್ಯೋದಯ %1, ಸೂರ್ಯಾಸ್ತ %2 (ಮೇಲಿನ ಅಂಚು, ಪ್ರಮಾಣಿತ ವಕ್ರೀಭವನ)</translation>
    </message>
    <message>
        <source>No sunrise: %1</source>
        <translation>ಸೂರ್ಯೋದಯವಿಲ್ಲ: %1</translation>
    </message>
    <message>
        <source>Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise</source>
        <translation>ವಾರ %1, %2 ಹೋರಾ, %3 ಜನನ, ಸೂರ್ಯೋದಯದಿಂದ %4 ಘಟಿ</translation>
    </message>
    <message>
        <source>day</source>
        <translation>ಹಗಲು</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ರಾತ್ರಿ</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>birth %1</source>
        <translation>ಜನನ %1</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>ಅಂಶ</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>ಹತ್ತಿರದ ಬದಲಾವಣೆ</translation>
    </message>
    <message>
        <source>  FRAGILE</source>
        <translation>  ಅಸ್ಥಿರ</translation>
    </message>
</context>
<context>
    <name>TransitsPart</name>
    <message>
        <source>Transits for:</source>
        <translation>ಗೋಚಾರ:</translation>
    </message>
    <message>
        <source>zone -5.0</source>
        <translation>ವಲಯ -5.0</translation>
    </message>
    <message>
        <source>« Year</source>
        <translation>« ವರ್ಷ</translation>
    </message>
    <message>
        <source>A year back</source>
        <translation>ಒಂದು ವರ್ಷ ಹಿಂದೆ</translation>
    </message>
    <message>
        <source>« Month</source>
        <translation>« ತಿಂಗಳು</translation>
    </message>
    <message>
        <source>A month back</source>
        <translation>ಒಂದು ತಿಂಗಳು ಹಿಂದೆ</translation>
    </message>
    <message>
        <source>« Day</source>
        <translation>« ದಿನ</translation>
    </message>
    <message>
        <source>A day back</source>
        <translation>ಒಂದು ದಿನ ಹಿಂದೆ</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>ಈಗ</translation>
    </message>
    <message>
        <source>Transits now</source>
        <translation>ಈಗಿನ ಗೋಚಾರ</translation>
    </message>
    <message>
        <source>Day »</source>
        <translation>ದಿನ »</translation>
    </message>
    <message>
        <source>A day forward</source>
        <translation>ಒಂದು ದಿನ ಮುಂದೆ</translation>
    </message>
    <message>
        <source>Month »</source>
        <translation>ತಿಂಗಳು »</translation>
    </message>
    <message>
        <source>A month forward</source>
        <translation>ಒಂದು ತಿಂಗಳು ಮುಂದೆ</translation>
    </message>
    <message>
        <source>Year »</source>
        <translation>ವರ್ಷ »</translation>
    </message>
    <message>
        <source>A year forward</source>
        <translation>ಒಂದು ವರ್ಷ ಮುಂದೆ</translation>
    </message>
    <message>
        <source>Transit date</source>
        <translation>ಗೋಚಾರ ದಿನಾಂಕ</translation>
    </message>
    <message>
        <source>Date of the transit chart, on the clock of zone -5.0</source>
        <translation>ಗೋಚಾರ ಕುಂಡಲಿಯ ದಿನಾಂಕ, ವಲಯ -5.0 ಗಡಿಯಾರದಂತೆ</translation>
    </message>
    <message>
        <source>Transit time</source>
        <translation>ಗೋಚಾರ ಸಮಯ</translation>
    </message>
    <message>
        <source>Time of the transit chart, on the clock of zone -5.0</source>
        <translation>ಗೋಚಾರ ಕುಂಡಲಿಯ ಸಮಯ, ವಲಯ -5.0 ಗಡಿಯಾರದಂತೆ</translation>
    </message>
    <message>
        <source>Running dasa</source>
        <translation>ನಡೆಯುತ್ತಿರುವ ದಶೆ</translation>
    </message>
    <message>
        <source>Sade sati</source>
        <translation>ಸಾಡೇಸಾತಿ</translation>
    </message>
    <message>
        <source>Transiting planets</source>
        <translation>ಗೋಚಾರ ಗ್ರಹಗಳು</translation>
    </message>
    <message>
        <source>Sign, houses from the natal Lagna and Moon, and natal Ashtakavarga bindus of each transiting planet</source>
        <translation>ಪ್ರತಿ ಗೋಚಾರ ಗ್ರಹದ ರಾಶಿ, ಜನ್ಮ ಲಗ್ನ ಮತ್ತು ಚಂದ್ರನಿಂದ ಭಾವಗಳು, ಜನ್ಮ ಅಷ್ಟಕವರ್ಗ ಬಿಂದುಗಳು</translation>
    </message>
    <message>
        <source>Running dasa: the charts are not calculated</source>
        <translation>ನಡೆಯುತ್ತಿರುವ ದಶೆ: ಕುಂಡಲಿಗಳನ್ನು ಲೆಕ್ಕಿಸಿಲ್ಲ</translation>
    </message>
</context>
<context>
    <name>VargasPage</name>
    <message>
        <source>Middle</source>
        <translation>ಮಧ್ಯ</translation>
    </message>
    <message>
        <source>Cusp</source>
        <translation>ಭಾವ ಸಂಧಿ</translation>
    </message>
    <message>
        <source>KP: cusps and significators, %1 houses.</source>
        <translation>ಕೆಪಿ: ಭಾವ ಸಂಧಿಗಳು, ಕಾರಕರು, %1 ಭಾವಗಳು.</translation>
    </message>
    <message>
        <source>Each cell is the sign in that division: + exalted (green), - debilitated (red), * own sign (blue). Vimsopaka: the strength over the sixteen divisions, out of 20.</source>
        <translation>ಪ್ರತಿ ಕೋಶ ಆ ವರ್ಗದ ರಾಶಿ: + ಉಚ್ಚ (ಹಸಿರು), - ನೀಚ (ಕೆಂಪು), * ಸ್ವರಾಶಿ (ನೀಲಿ). ವಿಂಶೋಪಕ: ಹದಿನಾರು ವರ್ಗಗಳ ಬಲ, 20 ರಲ್ಲಿ.</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ಗ್ರಹ</translation>
    </message>
    <message>
        <source>Vimsopaka</source>
        <translation>ವಿಂಶೋಪಕ</translation>
    </message>
    <message>
        <source>Varga table</source>
        <translation>ವರ್ಗ ಕೋಷ್ಟಕ</translation>
    </message>
    <message>
        <source>KP house system</source>
        <translation>ಕೆಪಿ ಭಾವ ಪದ್ಧತಿ</translation>
    </message>
    <message>
        <source>KP cusps</source>
        <translation>ಕೆಪಿ ಭಾವ ಸಂಧಿಗಳು</translation>
    </message>
    <message>
        <source>House</source>
        <translation>ಭಾವ</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>ರಾಶ್ಯಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>ನಕ್ಷತ್ರಾಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>ಉಪ ಅಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>ಉಪ-ಉಪ ಅಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Begins</source>
        <translation>ಆರಂಭ</translation>
    </message>
    <message>
        <source>Significators</source>
        <translation>ಕಾರಕರು</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>ಹಂತ 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>ಹಂತ 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>ಹಂತ 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>ಹಂತ 4</translation>
    </message>
    <message>
        <source>Level 1 the planets in the star of an occupant, 2 the occupants, 3 the planets in the star of the house&apos;s lord, 4 that lord</source>
        <translation>ಹಂತ 1 ಸ್ಥಿತ ಗ್ರಹದ ನಕ್ಷತ್ರದಲ್ಲಿನ ಗ್ರಹಗಳು, 2 ಸ್ಥಿತ ಗ್ರಹಗಳು, 3 ಭಾವಾಧಿಪತಿಯ ನಕ್ಷತ್ರದಲ್ಲಿನ ಗ್ರಹಗಳು, 4 ಆ ಅಧಿಪತಿ</translation>
    </message>
</context>
<context>
    <name>YogasPage</name>
    <message>
        <source>Print Yogas</source>
        <translation>ಯೋಗಗಳನ್ನು ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>Pancha Mahapurusha yogas</source>
        <translation>ಪಂಚ ಮಹಾಪುರುಷ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Raja yogas</source>
        <translation>ರಾಜ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Dhana yogas</source>
        <translation>ಧನ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Lunar yogas</source>
        <translation>ಚಂದ್ರ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Solar yogas</source>
        <translation>ಸೂರ್ಯ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Nabhasa yogas</source>
        <translation>ನಾಭಸ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Exchange (Parivartana) yogas</source>
        <translation>ಪರಿವರ್ತನ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Viparita Raja yogas</source>
        <translation>ವಿಪರೀತ ರಾಜ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Neecha Bhanga Raja yogas</source>
        <translation>ನೀಚಭಂಗ ರಾಜ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Daridra yogas</source>
        <translation>ದರಿದ್ರ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ದೋಷಗಳು</translation>
    </message>
    <message>
        <source>Other yogas</source>
        <translation>ಇತರ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Also called:</source>
        <translation>ಇನ್ನೊಂದು ಹೆಸರು:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>ಷರತ್ತು:</translation>
    </message>
    <message>
        <source>Bodies:</source>
        <translation>ಗ್ರಹಗಳು:</translation>
    </message>
    <message>
        <source>Houses:</source>
        <translation>ಭಾವಗಳು:</translation>
    </message>
    <message>
        <source>Cancellation:</source>
        <translation>ಭಂಗ:</translation>
    </message>
    <message>
        <source>none applies</source>
        <translation>ಯಾವುದೂ ಅನ್ವಯಿಸದು</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>ಫಲ:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ಮೂಲ:</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>ರದ್ದಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Yogas found</source>
        <translation>ಕಂಡ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Filter: name, group, body or source</source>
        <translation>ಸೋಸು: ಹೆಸರು, ಗುಂಪು, ಗ್ರಹ ಅಥವಾ ಮೂಲ</translation>
    </message>
    <message>
        <source>Filter yogas</source>
        <translation>ಯೋಗಗಳನ್ನು ಸೋಸು</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>ಸೋಸು (&amp;F):</translation>
    </message>
    <message>
        <source>Yogas present</source>
        <translation>ಇರುವ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Grouped; choosing an entry marks its bodies in the natal chart</source>
        <translation>ಗುಂಪುಗಳಾಗಿ; ಒಂದನ್ನು ಆರಿಸಿದರೆ ಅದರ ಗ್ರಹಗಳು ಜನ್ಮ ಕುಂಡಲಿಯಲ್ಲಿ ಗುರುತಾಗುತ್ತವೆ</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>ಯೋಗ</translation>
    </message>
    <message>
        <source>Bodies</source>
        <translation>ಗ್ರಹಗಳು</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>ಭಾವಗಳು</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ರದ್ದಾಗಿದೆ</translation>
    </message>
    <message>
        <source>Chosen yoga</source>
        <translation>ಆಯ್ದ ಯೋಗ</translation>
    </message>
    <message>
        <source>Natal chart, the chosen yoga&apos;s bodies in brackets</source>
        <translation>ಜನ್ಮ ಕುಂಡಲಿ, ಆಯ್ದ ಯೋಗದ ಗ್ರಹಗಳು ಆವರಣದಲ್ಲಿ</translation>
    </message>
    <message>
        <source>&amp;Print list</source>
        <translation>ಪಟ್ಟಿ ಮುದ್ರಿಸು (&amp;P)</translation>
    </message>
    <message>
        <source>Print the yogas shown</source>
        <translation>ತೋರಿಸಿದ ಯೋಗಗಳನ್ನು ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>No calculated chart.</source>
        <translation>ಲೆಕ್ಕಿಸಿದ ಕುಂಡಲಿ ಇಲ್ಲ.</translation>
    </message>
    <message>
        <source>%1 of the %2 catalogue entries are present.</source>
        <translation>ಪಟ್ಟಿಯ %2 ನಮೂದುಗಳಲ್ಲಿ %1 ಇವೆ.</translation>
    </message>
    <message>
        <source>%1 rule(s) could not be read and were skipped: %2</source>
        <translation>%1 ನಿಯಮ(ಗಳು) ಓದಲಾಗದೆ ಬಿಡಲಾಗಿದೆ: %2</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>ಯೋಗಗಳು</translation>
    </message>
</context>
<context>
    <name>orvano::app::AddressAtlas</name>
    <message>
        <source>%1: not in this system&apos;s time-zone database</source>
        <translation>%1: ಈ ವ್ಯವಸ್ಥೆಯ ಸಮಯ ವಲಯ ದತ್ತಸಂಚಯದಲ್ಲಿ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>No zone followed: check the zone boxes</source>
        <translation>ವಲಯವಿಲ್ಲ: ವಲಯ ಪೆಟ್ಟಿಗೆಗಳನ್ನು ಪರಿಶೀಲಿಸಿ</translation>
    </message>
</context>
<context>
    <name>orvano::app::AnnualPage</name>
    <message>
        <source>Completed &amp;years:</source>
        <translation>ಪೂರ್ಣ ವರ್ಷಗಳು (&amp;Y):</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>ವರ್ಷ</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>ತಿಂಗಳು %1</translation>
    </message>
    <message>
        <source>Tithi Pravesha</source>
        <translation>ತಿಥಿ ಪ್ರವೇಶ</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>ವರದಿ ಮುದ್ರಿಸು (&amp;P)...</translation>
    </message>
    <message>
        <source>Office or strength</source>
        <translation>ಪದವಿ ಅಥವಾ ಬಲ</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>ಗ್ರಹ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ಒಟ್ಟು</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>ಭಾಗಗಳು</translation>
    </message>
    <message>
        <source>Saham</source>
        <translation>ಸಹಮ</translation>
    </message>
    <message>
        <source>Sign and degree</source>
        <translation>ರಾಶಿ ಮತ್ತು ಅಂಶ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>ರೇಖಾಂಶ</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>ಯೋಗ</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>ಗ್ರಹಗಳು</translation>
    </message>
    <message>
        <source>Dasa</source>
        <translation>ದಶೆ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>ಕಾಲ</translation>
    </message>
    <message>
        <source>Sub-period</source>
        <translation>ಉಪ ಕಾಲ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ಆರಂಭ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>ಅಂತ್ಯ</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>ದಿನಗಳು</translation>
    </message>
    <message>
        <source>Lords and strengths</source>
        <translation>ಅಧಿಪತಿಗಳು ಮತ್ತು ಬಲಗಳು</translation>
    </message>
    <message>
        <source>Sahams</source>
        <translation>ಸಹಮಗಳು</translation>
    </message>
    <message>
        <source>Tajaka yogas</source>
        <translation>ತಾಜಿಕ ಯೋಗಗಳು</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>ದಶೆಗಳು</translation>
    </message>
    <message>
        <source>Completed years</source>
        <translation>ಪೂರ್ಣ ವರ್ಷಗಳು</translation>
    </message>
    <message>
        <source>The chart of the year that begins at this return of the Sun</source>
        <translation>ಸೂರ್ಯನ ಈ ಮರಳುವಿಕೆಯಲ್ಲಿ ಆರಂಭವಾಗುವ ವರ್ಷದ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Chart of the year</source>
        <translation>ವರ್ಷದ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>The year, one of its months or the Tithi Pravesha</source>
        <translation>ವರ್ಷ, ಅದರ ಒಂದು ತಿಂಗಳು ಅಥವಾ ತಿಥಿ ಪ್ರವೇಶ</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>ವರದಿ ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>Moment of the chart</source>
        <translation>ಕುಂಡಲಿಯ ಕ್ಷಣ</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>ಜನ್ಮ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Annual chart</source>
        <translation>ವರ್ಷ ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>Muntha and lord of the year</source>
        <translation>ಮುಂಥಾ ಮತ್ತು ವರ್ಷಾಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Tables of the year</source>
        <translation>ವರ್ಷದ ಕೋಷ್ಟಕಗಳು</translation>
    </message>
    <message>
        <source>Office-bearers and Pancha-vargeeya bala</source>
        <translation>ಪದಾಧಿಕಾರಿಗಳು ಮತ್ತು ಪಂಚವರ್ಗೀಯ ಬಲ</translation>
    </message>
    <message>
        <source>Mudda, Patyayini and Narayana dasas</source>
        <translation>ಮುದ್ದಾ, ಪಾತ್ಯಾಯಿನಿ ಮತ್ತು ನಾರಾಯಣ ದಶೆಗಳು</translation>
    </message>
    <message>
        <source>No annual chart: %1</source>
        <translation>ವರ್ಷ ಕುಂಡಲಿ ಇಲ್ಲ: %1</translation>
    </message>
    <message>
        <source>Year %1 begins %2 (birth clock, the Sun at %3); this chart: %4, a %5 chart</source>
        <translation>ವರ್ಷ %1 ಆರಂಭ %2 (ಜನನ ಗಡಿಯಾರ, ಸೂರ್ಯ %3 ರಲ್ಲಿ); ಈ ಕುಂಡಲಿ: %4, %5 ಕುಂಡಲಿ</translation>
    </message>
    <message>
        <source>day</source>
        <translation>ಹಗಲು</translation>
    </message>
    <message>
        <source>night</source>
        <translation>ರಾತ್ರಿ</translation>
    </message>
    <message>
        <source>Muntha in %1 (house %2 of the annual chart), its lord %3; lord of the year %4</source>
        <translation>ಮುಂಥಾ %1 ರಲ್ಲಿ (ವರ್ಷ ಕುಂಡಲಿಯ ಭಾವ %2), ಅದರ ಅಧಿಪತಿ %3; ವರ್ಷಾಧಿಪತಿ %4</translation>
    </message>
    <message>
        <source>Mudda</source>
        <translation>ಮುದ್ದಾ</translation>
    </message>
    <message>
        <source>Patyayini</source>
        <translation>ಪಾತ್ಯಾಯಿನಿ</translation>
    </message>
    <message>
        <source>Narayana</source>
        <translation>ನಾರಾಯಣ</translation>
    </message>
    <message>
        <source>Annual chart (Tajaka)</source>
        <translation>ವರ್ಷ ಕುಂಡಲಿ (ತಾಜಿಕ)</translation>
    </message>
    <message>
        <source>Print the annual report</source>
        <translation>ವಾರ್ಷಿಕ ವರದಿ ಮುದ್ರಿಸು</translation>
    </message>
</context>
<context>
    <name>orvano::app::ChartContextMenu</name>
    <message>
        <source>Save image as...</source>
        <translation>ಚಿತ್ರವನ್ನು ಹೀಗೆ ಉಳಿಸು...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>ನಕಲಿಸು</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>ಮುದ್ರಿಸು...</translation>
    </message>
    <message>
        <source>Print Chart Sheet...</source>
        <translation>ಕುಂಡಲಿ ಹಾಳೆ ಮುದ್ರಿಸು...</translation>
    </message>
    <message>
        <source>Please name a .png, .svg or .pdf file.</source>
        <translation>ದಯವಿಟ್ಟು .png, .svg ಅಥವಾ .pdf ಕಡತದ ಹೆಸರು ನೀಡಿ.</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>ಕುಂಡಲಿ ಮುದ್ರಿಸು</translation>
    </message>
</context>
<context>
    <name>orvano::app::DasasPart</name>
    <message>
        <source>Maha dasa</source>
        <translation>ಮಹಾದಶೆ</translation>
    </message>
    <message>
        <source>Antar dasa</source>
        <translation>ಅಂತರ್ದಶೆ</translation>
    </message>
    <message>
        <source>Pratyantar dasa</source>
        <translation>ಪ್ರತ್ಯಂತರ ದಶೆ</translation>
    </message>
    <message>
        <source>Sookshma dasa</source>
        <translation>ಸೂಕ್ಷ್ಮ ದಶೆ</translation>
    </message>
    <message>
        <source>Prana dasa</source>
        <translation>ಪ್ರಾಣ ದಶೆ</translation>
    </message>
    <message>
        <source>Dasa &amp;system:</source>
        <translation>ದಶಾ ಪದ್ಧತಿ (&amp;S):</translation>
    </message>
    <message>
        <source>Dasa system</source>
        <translation>ದಶಾ ಪದ್ಧತಿ</translation>
    </message>
    <message>
        <source>The systems that apply to this chart are marked &quot;applies&quot;</source>
        <translation>ಈ ಕುಂಡಲಿಗೆ ಅನ್ವಯಿಸುವ ಪದ್ಧತಿಗಳನ್ನು &quot;ಅನ್ವಯಿಸುತ್ತದೆ&quot; ಎಂದು ಗುರುತಿಸಲಾಗಿದೆ</translation>
    </message>
    <message>
        <source>&amp;Year length:</source>
        <translation>ವರ್ಷದ ಉದ್ದ (&amp;Y):</translation>
    </message>
    <message>
        <source>Julian year, 365.25 days</source>
        <translation>ಜೂಲಿಯನ್ ವರ್ಷ, 365.25 ದಿನ</translation>
    </message>
    <message>
        <source>Sidereal year, 365.256364 days</source>
        <translation>ನಾಕ್ಷತ್ರ ವರ್ಷ, 365.256364 ದಿನ</translation>
    </message>
    <message>
        <source>Savana year, 360 days</source>
        <translation>ಸಾವನ ವರ್ಷ, 360 ದಿನ</translation>
    </message>
    <message>
        <source>Year length</source>
        <translation>ವರ್ಷದ ಉದ್ದ</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ಮುದ್ರಿಸು (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the dasas</source>
        <translation>ದಶೆಗಳನ್ನು ಮುದ್ರಿಸು</translation>
    </message>
    <message>
        <source>Whether the system applies</source>
        <translation>ಪದ್ಧತಿ ಅನ್ವಯಿಸುತ್ತದೆಯೇ</translation>
    </message>
    <message>
        <source>Timeline of the maha dasas</source>
        <translation>ಮಹಾದಶೆಗಳ ಕಾಲರೇಖೆ</translation>
    </message>
    <message>
        <source>Running periods</source>
        <translation>ನಡೆಯುತ್ತಿರುವ ಕಾಲಗಳು</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>ಅಧಿಪತಿ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ಆರಂಭ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>ಅಂತ್ಯ</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>ಆರಂಭದಲ್ಲಿ ವಯಸ್ಸು</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>ದಶಾ ಕಾಲಗಳು</translation>
    </message>
    <message>
        <source>Maha dasas; open a row for its periods, down to the prana dasas</source>
        <translation>ಮಹಾದಶೆಗಳು; ಪ್ರಾಣ ದಶೆಯವರೆಗಿನ ಕಾಲಗಳಿಗೆ ಸಾಲು ತೆರೆಯಿರಿ</translation>
    </message>
    <message>
        <source>Jaimini</source>
        <translation>ಜೈಮಿನಿ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ಮೌಲ್ಯ</translation>
    </message>
    <message>
        <source>Jaimini tables</source>
        <translation>ಜೈಮಿನಿ ಕೋಷ್ಟಕಗಳು</translation>
    </message>
    <message>
        <source> — applies</source>
        <translation> — ಅನ್ವಯಿಸುತ್ತದೆ</translation>
    </message>
    <message>
        <source>. Rules: %1.</source>
        <translation>. ನಿಯಮಗಳು: %1.</translation>
    </message>
    <message>
        <source>Running periods: no moment chosen</source>
        <translation>ನಡೆಯುತ್ತಿರುವ ಕಾಲಗಳು: ಕ್ಷಣ ಆಯ್ಕೆಯಾಗಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Running at %1 (the Charts page&apos;s transit moment, on the birth&apos;s clock): %2</source>
        <translation>%1 ರಲ್ಲಿ ನಡೆಯುತ್ತಿರುವುದು (ಕುಂಡಲಿ ಪುಟದ ಗೋಚಾರ ಕ್ಷಣ, ಜನನ ಗಡಿಯಾರದಲ್ಲಿ): %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>Chara karakas (eight, BPHS ch. 32)</source>
        <translation>ಚರ ಕಾರಕರು (ಎಂಟು, BPHS ಅ. 32)</translation>
    </message>
    <message>
        <source>Arudha padas (BPHS ch. 29)</source>
        <translation>ಆರೂಢ ಪದಗಳು (BPHS ಅ. 29)</translation>
    </message>
    <message>
        <source>Arudha lagna (A1)</source>
        <translation>ಆರೂಢ ಲಗ್ನ (A1)</translation>
    </message>
    <message>
        <source>Upapada (A12)</source>
        <translation>ಉಪಪದ (A12)</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>A%1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2 ಕ್ಕೆ %1</translation>
    </message>
    <message>
        <source>Special lagnas (BPHS ch. 5)</source>
        <translation>ವಿಶೇಷ ಲಗ್ನಗಳು (BPHS ಅ. 5)</translation>
    </message>
    <message>
        <source>Bhava lagna</source>
        <translation>ಭಾವ ಲಗ್ನ</translation>
    </message>
    <message>
        <source>Hora lagna</source>
        <translation>ಹೋರಾ ಲಗ್ನ</translation>
    </message>
    <message>
        <source>Ghati lagna</source>
        <translation>ಘಟಿ ಲಗ್ನ</translation>
    </message>
    <message>
        <source>Varnada lagna</source>
        <translation>ವರ್ಣದ ಲಗ್ನ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ಯಾವುದೂ ಇಲ್ಲ</translation>
    </message>
    <message>
        <source>no sunrise in the day and a half before the birth</source>
        <translation>ಜನನಕ್ಕೆ ಮುಂಚಿನ ಒಂದೂವರೆ ದಿನದಲ್ಲಿ ಸೂರ್ಯೋದಯವಿಲ್ಲ</translation>
    </message>
    <message>
        <source>Argala on the lagna (BPHS ch. 31)</source>
        <translation>ಲಗ್ನದ ಮೇಲೆ ಅರ್ಗಳ (BPHS ಅ. 31)</translation>
    </message>
    <message>
        <source>House %1 against %2</source>
        <translation>ಭಾವ %1 ವಿರುದ್ಧ %2</translation>
    </message>
    <message>
        <source>%1 planets against %2: %3</source>
        <translation>%1 ಗ್ರಹಗಳು ವಿರುದ್ಧ %2: %3</translation>
    </message>
    <message>
        <source>prevails</source>
        <translation>ಪ್ರಬಲ</translation>
    </message>
    <message>
        <source>obstructed or none</source>
        <translation>ಅಡ್ಡಿ ಅಥವಾ ಇಲ್ಲ</translation>
    </message>
</context>
<context>
    <name>orvano::app::PageTabs</name>
    <message>
        <source>Pages</source>
        <translation>ಪುಟಗಳು</translation>
    </message>
    <message>
        <source>Page %1 of %2; Ctrl+Tab or Ctrl+Page Down and Ctrl+Shift+Tab or Ctrl+Page Up change the page</source>
        <translation>ಪುಟ %1 / %2; Ctrl+Tab ಅಥವಾ Ctrl+Page Down ಮತ್ತು Ctrl+Shift+Tab ಅಥವಾ Ctrl+Page Up ಪುಟ ಬದಲಿಸುತ್ತವೆ</translation>
    </message>
</context>
<context>
    <name>orvano::app::TFormOrvano</name>
    <message>
        <source>Orvano Windows Desktop</source>
        <translation>ಓರ್ವಾನೋ ಡೆಸ್ಕ್‌ಟಾಪ್</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the bride (A) is the chart calculated there.</source>
        <translation>ಮೊದಲು ವಿವರ ಪುಟದಲ್ಲಿ GO ಒತ್ತಿ: ವಧು (ಎ) ಅಲ್ಲಿ ಲೆಕ್ಕಿಸಿದ ಕುಂಡಲಿ.</translation>
    </message>
    <message>
        <source>The groom&apos;s chart cannot be calculated for this birth data.</source>
        <translation>ಈ ಜನನ ವಿವರಕ್ಕೆ ವರನ ಕುಂಡಲಿ ಲೆಕ್ಕಿಸಲಾಗದು.</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>ಜನನ ಕಡತಗಳ ಫೋಲ್ಡರ್ ತೆರೆ</translation>
    </message>
    <message>
        <source>Open a list of charts</source>
        <translation>ಕುಂಡಲಿಗಳ ಪಟ್ಟಿ ತೆರೆ</translation>
    </message>
    <message>
        <source>Birth files (*.csv *.orv *.jhd);;All Files (*)</source>
        <translation>ಜನನ ಕಡತಗಳು (*.csv *.orv *.jhd);;ಎಲ್ಲ ಕಡತಗಳು (*)</translation>
    </message>
</context>
</TS>
