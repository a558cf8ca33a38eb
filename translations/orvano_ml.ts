<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ml_IN">
<context>
    <name>AboutPage</name>
    <message>
        <source>Language:</source>
        <translation>ഭാഷ:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ഭാഷ</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>പുതിയ ഭാഷ അടുത്ത തുടക്കത്തിൽ പ്രാബല്യത്തിൽ വരും.</translation>
    </message>
    <message>
        <source>Orvano logo</source>
        <translation>ഓർവാനോ ചിഹ്നം</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>നിരാകരണവും പകർപ്പവകാശ അറിയിപ്പും</translation>
    </message>
    <message>
        <source>The help page is in English for now.</source>
        <translation>സഹായ പേജ് ഇപ്പോൾ ഇംഗ്ലീഷിൽ മാത്രം.</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>Birth data</source>
        <translation>ജനന വിവരം</translation>
    </message>
    <message>
        <source>Places and zones</source>
        <translation>സ്ഥലങ്ങളും മേഖലകളും</translation>
    </message>
    <message>
        <source>Charts and printing</source>
        <translation>ജാതകവും അച്ചടിയും</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ഫയലുകൾ</translation>
    </message>
    <message>
        <source>Release 1.0 Aug 2012</source>
        <translation>പതിപ്പ് 1.0, 2012</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>നിരാകരണവും പകർപ്പവകാശ അറിയിപ്പും</translation>
    </message>
    <message>
        <source>This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.</source>
        <translation>ഓർവാനോയുടെ ഈ പതിപ്പ് ലിനക്സ് ഡെസ്ക്ടോപ്പ് പ്രോഗ്രാമാണ്. ഇത് Qt 6 ഉള്ള Debian 12 ലും സമാന സിസ്റ്റങ്ങളിലും, X11 അല്ലെങ്കിൽ Wayland ൽ, ഇളം, ഇരുണ്ട നിറ ക്രമങ്ങളിൽ പ്രവർത്തിക്കുന്നു.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>കീബോർഡ്</translation>
    </message>
</context>
<context>
    <name>BirthTimePage</name>
    <message>
        <source>Chart of the Data page: %1, zone %2, latitude %3, longitude %4. %5</source>
        <translation>വിവരം പേജിലെ ജാതകം: %1, മേഖല %2, അക്ഷാംശം %3, രേഖാംശം %4. %5</translation>
    </message>
    <message>
        <source>Mapped with the Classic ephemeris, as the natal chart.</source>
        <translation>പഴയ ഗണനം കൊണ്ട് മാപ്പ് ചെയ്തു, ജന്മ ജാതകം പോലെ.</translation>
    </message>
    <message>
        <source>%1 (%2 undefined here)</source>
        <translation>%1 (%2 ഇവിടെ നിർവചിച്ചിട്ടില്ല)</translation>
    </message>
    <message>
        <source>Chart of the Data page: none yet</source>
        <translation>വിവരം പേജിലെ ജാതകം: ഇതുവരെ ഇല്ല</translation>
    </message>
    <message>
        <source>Mapped chart</source>
        <translation>മാപ്പ് ചെയ്ത ജാതകം</translation>
    </message>
    <message>
        <source>Window: ±</source>
        <translation>ഇടവേള: ±</translation>
    </message>
    <message>
        <source> h</source>
        <translation> മ</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>മാപ്പ്</translation>
    </message>
    <message>
        <source>Window in hours</source>
        <translation>മണിക്കൂറിൽ ഇടവേള</translation>
    </message>
    <message>
        <source>Hours either side of the birth time, 1 to 24</source>
        <translation>ജനന സമയത്തിന് ഇരുവശവും മണിക്കൂറുകൾ, 1 മുതൽ 24</translation>
    </message>
    <message>
        <source>Map the birth time</source>
        <translation>ജനന സമയം മാപ്പ് ചെയ്യുക</translation>
    </message>
    <message>
        <source>Map status</source>
        <translation>മാപ്പ് നില</translation>
    </message>
    <message>
        <source>Birth-time timeline</source>
        <translation>ജനന സമയ കാലരേഖ</translation>
    </message>
    <message>
        <source>No chart yet: press GO on the Data page.</source>
        <translation>ഇതുവരെ ജാതകമില്ല: വിവരം പേജിൽ GO അമർത്തുക.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>കണക്കാക്കുന്നു...</translation>
    </message>
    <message>
        <source>The map cannot be calculated for this birth data.</source>
        <translation>ഈ ജനന വിവരത്തിന് മാപ്പ് കണക്കാക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>, fragile</source>
        <translation>, അസ്ഥിരം</translation>
    </message>
    <message>
        <source>±%1 mapped in %2 ms (%3 calculations); %4 fragile (a change within 5 min); KP cusps: %5</source>
        <translation>±%1 %2 ms ൽ മാപ്പ് ചെയ്തു (%3 കണക്കുകൂട്ടലുകൾ); %4 അസ്ഥിരം (5 മിനിറ്റിനുള്ളിൽ മാറ്റം); കെപി ഭാവ സന്ധികൾ: %5</translation>
    </message>
    <message>
        <source>Mapped with the Precise ephemeris, as the natal chart.</source>
        <translation>ജാതകത്തിലെ പോലെ സൂക്ഷ്മ ഗണനയിൽ വരച്ചത്.</translation>
    </message>
</context>
<context>
    <name>CelticDescription</name>
    <message>
        <source>Celtic wheel</source>
        <translation>കെൽറ്റിക് ചക്രം</translation>
    </message>
    <message>
        <source>, tree sign </source>
        <translation>, വൃക്ഷ രാശി </translation>
    </message>
    <message>
        <source>, symbol </source>
        <translation>, ചിഹ്നം </translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> ഡിഗ്രി</translation>
    </message>
</context>
<context>
    <name>CelticPage</name>
    <message>
        <source>Celtic wheel</source>
        <translation>കെൽറ്റിക് ചക്രം</translation>
    </message>
    <message>
        <source>Celtic tree picture</source>
        <translation>കെൽറ്റിക് വൃക്ഷ ചിത്രം</translation>
    </message>
    <message>
        <source>Tree sign</source>
        <translation>വൃക്ഷ രാശി</translation>
    </message>
</context>
<context>
    <name>CelticTree</name>
    <message>
        <source>There is no date %1-%2-%3.</source>
        <translation>%1-%2-%3 എന്ന തീയതി ഇല്ല.</translation>
    </message>
    <message>
        <source>Tree Sign - </source>
        <translation>വൃക്ഷ രാശി - </translation>
    </message>
    <message>
        <source>Symbol is - </source>
        <translation>ചിഹ്നം - </translation>
    </message>
    <message>
        <source>Tree Reading - </source>
        <translation>വൃക്ഷ ഫലം - </translation>
    </message>
</context>
<context>
    <name>ChartContextMenu</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG ചിത്രം (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG ചിത്രം (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF പ്രമാണം (*.pdf)</translation>
    </message>
    <message>
        <source>the PNG file could not be saved</source>
        <translation>PNG ഫയൽ സംരക്ഷിക്കാനായില്ല</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 എഴുതാനാവില്ല: %2</translation>
    </message>
</context>
<context>
    <name>ChartListPage</name>
    <message>
        <source>Open &amp;folder...</source>
        <translation>ഫോൾഡർ തുറക്കുക (&amp;F)...</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>ജനന ഫയലുകളുടെ ഫോൾഡർ തുറക്കുക</translation>
    </message>
    <message>
        <source>Open &amp;list file...</source>
        <translation>പട്ടിക ഫയൽ തുറക്കുക (&amp;L)...</translation>
    </message>
    <message>
        <source>Open a CSV file of many charts</source>
        <translation>പല ജാതകങ്ങളുടെ CSV ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>Search by name, date or place</source>
        <translation>പേര്, തീയതി അല്ലെങ്കിൽ സ്ഥലം കൊണ്ട് തിരയുക</translation>
    </message>
    <message>
        <source>Search the charts</source>
        <translation>ജാതകങ്ങൾ തിരയുക</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>തീയതി</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>സമയം</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>സ്ഥലം</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ഫയൽ</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>ജാതകം</translation>
    </message>
    <message>
        <source>Click a chart, or press Return on it, to open it on the Data page</source>
        <translation>വിവരം പേജിൽ തുറക്കാൻ ജാതകത്തിൽ ക്ലിക്ക് ചെയ്യുക അല്ലെങ്കിൽ Return അമർത്തുക</translation>
    </message>
    <message>
        <source>Open a folder of birth files (.orv, .jhd, .csv) or a CSV file of charts.</source>
        <translation>ജനന ഫയലുകളുടെ (.orv, .jhd, .csv) ഫോൾഡർ അല്ലെങ്കിൽ ജാതകങ്ങളുടെ CSV ഫയൽ തുറക്കുക.</translation>
    </message>
    <message numerus="yes">
        <source>%n chart(s) from %1.</source>
        <translation>
            <numerusform>%1 ൽ നിന്ന് %n ജാതകം.</numerusform>
            <numerusform>%1 ൽ നിന്ന് %n ജാതകങ്ങൾ.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation>ആദ്യത്തെ %1 മാത്രം പട്ടികയിൽ.</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read:</source>
        <translation>
            <numerusform>%n വായിക്കാനായില്ല:</numerusform>
            <numerusform>%n വായിക്കാനായില്ല:</numerusform>
        </translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>കൂടാതെ %1.</translation>
    </message>
</context>
<context>
    <name>ChartSheetBirthData</name>
    <message>
        <source>Place: </source>
        <translation>സ്ഥലം: </translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>അക്ഷാംശം: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>രേഖാംശം: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>തീയതി: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>സമയം: </translation>
    </message>
    <message>
        <source>Zone: </source>
        <translation>മേഖല: </translation>
    </message>
    <message>
        <source>Ayanamsa: </source>
        <translation>അയനാംശം: </translation>
    </message>
</context>
<context>
    <name>ChartSheetPrint</name>
    <message>
        <source>Natal Chart</source>
        <translation>ജന്മ ജാതകം</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>വർഗ്ഗ ജാതകം</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>വിശദാംശം</translation>
    </message>
    <message>
        <source>Vimsottari Dasa</source>
        <translation>വിംശോത്തരി ദശ</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>ഗ്രഹങ്ങൾ</translation>
    </message>
</context>
<context>
    <name>ChartSignSources</name>
    <message>
        <source>Bhava chart, %1 houses</source>
        <translation>ഭാവ ജാതകം, %1 ഭാവങ്ങൾ</translation>
    </message>
</context>
<context>
    <name>ChartsPage</name>
    <message>
        <source>Precise ephemeris (VSOP87 and ERFA), %1 node</source>
        <translation>സൂക്ഷ്മ ഗണനം (VSOP87, ERFA), %1 രാഹു</translation>
    </message>
    <message>
        <source>Natal Chart</source>
        <translation>ജന്മ ജാതകം</translation>
    </message>
    <message>
        <source>Transit Chart</source>
        <translation>ഗോചര ജാതകം</translation>
    </message>
    <message>
        <source>Chart titles</source>
        <translation>ജാതക ശീർഷകങ്ങൾ</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>ജന്മ ജാതകം</translation>
    </message>
    <message>
        <source>Transit chart</source>
        <translation>ഗോചര ജാതകം</translation>
    </message>
    <message>
        <source>Divisional chart</source>
        <translation>വർഗ്ഗ ജാതകം</translation>
    </message>
    <message>
        <source>Ephemeris of the natal chart</source>
        <translation>ജന്മ ജാതകത്തിന്റെ ഗണന രീതി</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>ദശാ ശിഷ്ടം</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>ദശാ കാലങ്ങൾ</translation>
    </message>
    <message>
        <source>Maha dasa, antar dasa and the date each period ends</source>
        <translation>മഹാദശ, അപഹാരം, ഓരോ കാലവും അവസാനിക്കുന്ന തീയതി</translation>
    </message>
    <message>
        <source>Ashtak Varga Chart</source>
        <translation>അഷ്ടകവർഗ്ഗം</translation>
    </message>
    <message>
        <source>Points of each graha in the twelve signs, Aries first, and the total</source>
        <translation>പന്ത്രണ്ട് രാശികളിൽ ഓരോ ഗ്രഹത്തിന്റെയും ബിന്ദുക്കൾ, മേടം മുതൽ, ആകെയും</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>വർഗ്ഗ ജാതകം</translation>
    </message>
    <message>
        <source>; Pluto approximate outside %1</source>
        <translation>; %1 ന് പുറത്ത് പ്ലൂട്ടോ ഏകദേശം</translation>
    </message>
    <message>
        <source>ayanamsa %1</source>
        <translation>അയനാംശം %1</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>BV Raman</source>
        <translation>ബി.വി. രാമൻ</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>ലാഹിരി (തിരുത്തിയ)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>കൃഷ്ണമൂർത്തി</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>സാധാരണ അയനാംശം</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>അയനാംശം</translation>
    </message>
    <message>
        <source>No body&apos;s derived value differs.</source>
        <translation>ഒരു ഗ്രഹത്തിന്റെയും ഉരുത്തിരിഞ്ഞ മൂല്യം വ്യത്യസ്തമല്ല.</translation>
    </message>
    <message>
        <source>%1 derived values differ (marked, in the table under the longitudes); the dasa balance %2; %3 of %4 maha dasa ends differ (marked). In all %5 values and dasa rows differ, the antar dasa rows included, which are not listed.</source>
        <translation>%1 ഉരുത്തിരിഞ്ഞ മൂല്യങ്ങൾ വ്യത്യസ്തം (രേഖാംശങ്ങൾക്ക് താഴെയുള്ള പട്ടികയിൽ അടയാളപ്പെടുത്തി); ദശാ ശിഷ്ടം %2; %4 ൽ %3 മഹാദശ അവസാനങ്ങൾ വ്യത്യസ്തം (അടയാളപ്പെടുത്തി). ആകെ %5 മൂല്യങ്ങളും ദശാ വരികളും വ്യത്യസ്തം, പട്ടികയിലില്ലാത്ത അപഹാര വരികൾ ഉൾപ്പെടെ.</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>വ്യത്യാസമുണ്ട്</translation>
    </message>
    <message>
        <source>is the same</source>
        <translation>ഒന്നുതന്നെ</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>താരതമ്യം</translation>
    </message>
    <message>
        <source>Press GO on the Data page to compare its chart under the Classic and the Precise ephemeris.</source>
        <translation>പഴയ, സൂക്ഷ്മ ഗണനങ്ങളിൽ ജാതകം താരതമ്യം ചെയ്യാൻ വിവരം പേജിൽ GO അമർത്തുക.</translation>
    </message>
    <message>
        <source>Longitudes</source>
        <translation>രേഖാംശങ്ങൾ</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ഗ്രഹം</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>പഴയ</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>സൂക്ഷ്മ</translation>
    </message>
    <message>
        <source>Difference (&quot;)</source>
        <translation>വ്യത്യാസം (&quot;)</translation>
    </message>
    <message>
        <source>The ayanamsa and each body&apos;s sidereal longitude, Precise minus Classic in arc seconds</source>
        <translation>അയനാംശവും ഓരോ ഗ്രഹത്തിന്റെ നിരയന സ്ഫുടവും, സൂക്ഷ്മ മൈനസ് പഴയ, ആർക്ക് സെക്കൻഡിൽ</translation>
    </message>
    <message>
        <source>Derived values that differ</source>
        <translation>വ്യത്യാസമുള്ള ഉരുത്തിരിഞ്ഞ മൂല്യങ്ങൾ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>മൂല്യം</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>ദശാ ശിഷ്ടം</translation>
    </message>
    <message>
        <source>Maha dasa ends</source>
        <translation>മഹാദശ അവസാനം</translation>
    </message>
    <message>
        <source>Maha Classic</source>
        <translation>മഹാ പരമ്പരാഗത</translation>
    </message>
    <message>
        <source>Ends Classic</source>
        <translation>അവസാനം പരമ്പരാഗത</translation>
    </message>
    <message>
        <source>Maha Precise</source>
        <translation>മഹാ സൂക്ഷ്മ</translation>
    </message>
    <message>
        <source>Ends Precise</source>
        <translation>അവസാനം സൂക്ഷ്മ</translation>
    </message>
    <message>
        <source>Shift (days)</source>
        <translation>മാറ്റം (ദിവസം)</translation>
    </message>
    <message>
        <source>Rows marked with a star differ</source>
        <translation>നക്ഷത്രചിഹ്നമുള്ള വരികൾ വ്യത്യസ്തം</translation>
    </message>
    <message>
        <source>The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, Lahiri Corrected, Krishnamurthy or None on the Data page to compare.</source>
        <translation>സൂക്ഷ്മ ഗണനത്തിൽ സാധാരണ അയനാംശമില്ല: താരതമ്യത്തിന് വിവരം പേജിൽ ബി.വി. രാമൻ, ലാഹിരി (തിരുത്തിയ), കൃഷ്ണമൂർത്തി അല്ലെങ്കിൽ ഒന്നുമില്ല തിരഞ്ഞെടുക്കുക.</translation>
    </message>
    <message>
        <source>The Precise ephemeris cannot calculate this chart: %1.</source>
        <translation>സൂക്ഷ്മ ഗണനത്തിന് ഈ ജാതകം കണക്കാക്കാനാവില്ല: %1.</translation>
    </message>
    <message>
        <source>Classic against Precise ephemeris, ayanamsa %1, %2 node: %3</source>
        <translation>പഴയ എതിരെ സൂക്ഷ്മ ഗണനം, അയനാംശം %1, %2 രാഹു: %3</translation>
    </message>
    <message>
        <source>true</source>
        <translation>സ്ഫുട</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>മധ്യമ</translation>
    </message>
    <message>
        <source>Dasa balance: Classic %1, Precise %2%3</source>
        <translation>ദശാ ശിഷ്ടം: പഴയ %1, സൂക്ഷ്മ %2%3</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Chart of Now - </source>
        <translation>ഇപ്പോഴത്തെ ജാതകം - </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>വിലാസം</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>തിരയുക</translation>
    </message>
    <message>
        <source>Latitude Longitude</source>
        <translation>അക്ഷാം. രേഖാം.</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>വർഷം</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>മാസം</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>ദിവസം</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>മണി</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>മിനി</translation>
    </message>
    <message>
        <source>Date / Birth</source>
        <translation>ജനന തീയതി</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>സമയ മേഖല</translation>
    </message>
    <message>
        <source>Hour Correction</source>
        <translation>സമയ തിരുത്ത്</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>അയനാംശം</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>സാധാരണ അയനാംശം</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>ബി.വി. രാമൻ</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>ലാഹിരി (തിരുത്തിയ)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>കൃഷ്ണമൂർത്തി</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Check here to agree to the disclaimer</source>
        <translation>നിരാകരണത്തിന് സമ്മതം</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>നിരാകരണം</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>തുറക്കുക...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>സേവ്...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>സഹായം</translation>
    </message>
    <message>
        <source>Orvano banner</source>
        <translation>ഓർവാനോ ബാനർ</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>അലങ്കാര ചിത്രം</translation>
    </message>
    <message>
        <source>Chart of now</source>
        <translation>ഇപ്പോഴത്തെ ജാതകം</translation>
    </message>
    <message>
        <source>Looks up the latitude, longitude and time zone of the address</source>
        <translation>വിലാസത്തിന്റെ അക്ഷാംശം, രേഖാംശം, സമയ മേഖല തിരയുന്നു</translation>
    </message>
    <message>
        <source>Ayanamsa of the natal chart; arrow keys choose</source>
        <translation>ജന്മ ജാതകത്തിന്റെ അയനാംശം; അമ്പടയാള കീകൾ കൊണ്ട് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>GO can be pressed once this box is ticked</source>
        <translation>ഈ പെട്ടി അടയാളപ്പെടുത്തിയാൽ GO അമർത്താം</translation>
    </message>
    <message>
        <source>Shows the disclaimer on the About Orvano page</source>
        <translation>ഓർവാനോയെക്കുറിച്ച് പേജിൽ നിരാകരണം കാണിക്കുന്നു</translation>
    </message>
    <message>
        <source>Checks the birth data, calculates the charts and opens the Charts page</source>
        <translation>ജനന വിവരം പരിശോധിച്ച്, ജാതകങ്ങൾ കണക്കാക്കി, ജാതകം പേജ് തുറക്കുന്നു</translation>
    </message>
    <message>
        <source>Opens a birth-data file</source>
        <translation>ജനന വിവര ഫയൽ തുറക്കുന്നു</translation>
    </message>
    <message>
        <source>Saves the birth data to a file</source>
        <translation>ജനന വിവരം ഫയലിൽ സംരക്ഷിക്കുന്നു</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>സഹായ പേജ് തുറക്കുന്നു</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Graha</source>
        <translation>ഗ്രഹം</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>രാശ്യാധിപൻ</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>നക്ഷത്രാധിപൻ</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>ഉപ അധിപൻ</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>ഉപ-ഉപ അധിപൻ</translation>
    </message>
    <message>
        <source>Horoscope details</source>
        <translation>ജാതക വിശദാംശം</translation>
    </message>
    <message>
        <source>Planet details</source>
        <translation>ഗ്രഹ വിശദാംശം</translation>
    </message>
    <message>
        <source>KP lords</source>
        <translation>കെപി അധിപന്മാർ</translation>
    </message>
    <message>
        <source>The sign, star, sub and sub-sub lord of the Lagna and of each body</source>
        <translation>ലഗ്നത്തിന്റെയും ഓരോ ഗ്രഹത്തിന്റെയും രാശി, നക്ഷത്ര, ഉപ, ഉപ-ഉപ അധിപന്മാർ</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>Please check the latitude, longitude, date, timezone values. Apparently what you entered is not numeric.</source>
        <translation>ദയവായി അക്ഷാംശം, രേഖാംശം, തീയതി, സമയ മേഖല പരിശോധിക്കുക. നൽകിയത് സംഖ്യയല്ലെന്ന് തോന്നുന്നു.</translation>
    </message>
    <message>
        <source>Please check the year value. Range is 1850-2100. </source>
        <translation>ദയവായി വർഷം പരിശോധിക്കുക. പരിധി 1850-2100. </translation>
    </message>
    <message>
        <source>Please check the month value. Range is 1-12. </source>
        <translation>ദയവായി മാസം പരിശോധിക്കുക. പരിധി 1-12. </translation>
    </message>
    <message>
        <source>Please check the day value. Range is 1-[28..31]. </source>
        <translation>ദയവായി ദിവസം പരിശോധിക്കുക. പരിധി 1-[28..31]. </translation>
    </message>
    <message>
        <source>Please check the hour value. Range is 0-24. </source>
        <translation>ദയവായി മണിക്കൂർ പരിശോധിക്കുക. പരിധി 0-24. </translation>
    </message>
    <message>
        <source>Please check the minute value. Range is 0-59. </source>
        <translation>ദയവായി മിനിറ്റ് പരിശോധിക്കുക. പരിധി 0-59. </translation>
    </message>
    <message>
        <source>Please check the TZ value. Range is -12.0 to 12.0 </source>
        <translation>ദയവായി സമയ മേഖല പരിശോധിക്കുക. പരിധി -12.0 മുതൽ 12.0 </translation>
    </message>
    <message>
        <source>Please check the correction value. Range is -2 to 2. </source>
        <translation>ദയവായി തിരുത്ത് പരിശോധിക്കുക. പരിധി -2 മുതൽ 2. </translation>
    </message>
    <message>
        <source>Please check the date. %1 does not exist. </source>
        <translation>ദയവായി തീയതി പരിശോധിക്കുക. %1 നിലവിലില്ല. </translation>
    </message>
    <message>
        <source>Please check the latitude value. Range is -90 to 90. </source>
        <translation>ദയവായി അക്ഷാംശം പരിശോധിക്കുക. പരിധി -90 മുതൽ 90. </translation>
    </message>
    <message>
        <source>Please check the longitude value. Range is -180 to 180. </source>
        <translation>ദയവായി രേഖാംശം പരിശോധിക്കുക. പരിധി -180 മുതൽ 180. </translation>
    </message>
</context>
<context>
    <name>EphemerisChoice</name>
    <message>
        <source>Ephemeris</source>
        <translation>ഗണന രീതി</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>പഴയ</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>സൂക്ഷ്മ</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>രാഹു പാതം</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>മധ്യമ</translation>
    </message>
    <message>
        <source>True</source>
        <translation>സ്ഫുട</translation>
    </message>
    <message>
        <source>Classic formulas or the Precise ephemeris for the charts GO calculates; remembered; arrow keys choose</source>
        <translation>GO കണക്കാക്കുന്ന ജാതകങ്ങൾക്ക് പഴയ സൂത്രങ്ങൾ അല്ലെങ്കിൽ സൂക്ഷ്മ ഗണനം; ഓർമ്മിക്കപ്പെടും; അമ്പടയാള കീകൾ കൊണ്ട് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Mean or true lunar node of the Precise ephemeris; remembered; arrow keys choose</source>
        <translation>സൂക്ഷ്മ ഗണനത്തിന്റെ മധ്യമ അല്ലെങ്കിൽ സ്ഫുട രാഹു; ഓർമ്മിക്കപ്പെടും; അമ്പടയാള കീകൾ കൊണ്ട് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>പ്രൊഫൈൽ</translation>
    </message>
    <message>
        <source>Own choice</source>
        <translation>സ്വന്തം തിരഞ്ഞെടുപ്പ്</translation>
    </message>
    <message>
        <source>Settings profile</source>
        <translation>ക്രമീകരണ പ്രൊഫൈൽ</translation>
    </message>
    <message>
        <source>Sets the ephemeris, ayanamsa and node of a common convention; each can still be changed by itself</source>
        <translation>ഒരു പതിവ് രീതിയുടെ ഗണനം, അയനാംശം, രാഹു ബിന്ദു എന്നിവ ഒന്നിച്ച് ക്രമീകരിക്കുന്നു; ഓരോന്നും വേറെയും മാറ്റാം</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>അപ്രതീക്ഷിത പിശക് സംഭവിച്ചു.</translation>
    </message>
</context>
<context>
    <name>ExplainPage</name>
    <message>
        <source>Paste the longitudes another program shows for this birth, one body a line, such as “Sun 252.5823”, “Moon Sg 12°34′56″” or “Lagna 12 Sag 34”:</source>
        <translation>ഈ ജനനത്തിന് മറ്റൊരു പ്രോഗ്രാം കാണിക്കുന്ന സ്ഫുടങ്ങൾ ഒട്ടിക്കുക, ഒരു വരിയിൽ ഒരു ഗ്രഹം, ഉദാ. “Sun 252.5823”, “Moon Sg 12°34′56″” അല്ലെങ്കിൽ “Lagna 12 Sag 34”:</translation>
    </message>
    <message>
        <source>Values of the other program</source>
        <translation>മറ്റ് പ്രോഗ്രാമിന്റെ മൂല്യങ്ങൾ</translation>
    </message>
    <message>
        <source>&amp;Explain the differences</source>
        <translation>വ്യത്യാസങ്ങൾ വിശദീകരിക്കുക (&amp;E)</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ഗ്രഹം</translation>
    </message>
    <message>
        <source>What is left over per body, in arc seconds</source>
        <translation>ഓരോ ഗ്രഹത്തിനും ബാക്കി, ആർക്ക് സെക്കൻഡിൽ</translation>
    </message>
    <message>
        <source>These lines cannot be read:</source>
        <translation>ഈ വരികൾ വായിക്കാനാവില്ല:</translation>
    </message>
    <message>
        <source>Paste the values first: one body a line, such as &quot;Sun 252.5823&quot;.</source>
        <translation>ആദ്യം മൂല്യങ്ങൾ ഒട്ടിക്കുക: ഒരു വരിയിൽ ഒരു ഗ്രഹം, ഉദാ. &quot;Sun 252.5823&quot;.</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the values are explained against its chart.</source>
        <translation>ആദ്യം വിവരം പേജിൽ GO അമർത്തുക: മൂല്യങ്ങൾ അതിന്റെ ജാതകവുമായി വിശദീകരിക്കും.</translation>
    </message>
    <message>
        <source>Left over</source>
        <translation>ശേഷിക്കുന്ന വ്യത്യാസം</translation>
    </message>
    <message>
        <source>%1 dasa start</source>
        <translation>%1 ദശയുടെ ആരംഭം</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 ദിവസം</translation>
    </message>
</context>
<context>
    <name>FormCreate</name>
    <message>
        <source>Now - Lat:40.68, Lng:-73.95, </source>
        <translation>ഇപ്പോൾ - അക്ഷാംശം:40.68, രേഖാംശം:-73.95, </translation>
    </message>
    <message>
        <source>TZ: -5.0, DST: </source>
        <translation>സമയ മേഖല: -5.0, DST: </translation>
    </message>
</context>
<context>
    <name>GeocodeLookup</name>
    <message>
        <source>Search gave up: no reply within %1 seconds.</source>
        <translation>തിരച്ചിൽ നിർത്തി: %1 സെക്കൻഡിനുള്ളിൽ മറുപടിയില്ല.</translation>
    </message>
</context>
<context>
    <name>GoHandlers</name>
    <message>
        <source>Unknown</source>
        <translation>അജ്ഞാതം</translation>
    </message>
</context>
<context>
    <name>HttpFetcher</name>
    <message>
        <source>Cannot open URL %1 (%2)</source>
        <translation>URL %1 തുറക്കാനാവില്ല (%2)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP നില %1</translation>
    </message>
    <message>
        <source>another lookup is running</source>
        <translation>മറ്റൊരു തിരച്ചിൽ നടക്കുന്നു</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>http അല്ലെങ്കിൽ https വിലാസമല്ല</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 സെക്കൻഡിനുള്ളിൽ മറുപടിയില്ല</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>പേജുകൾ</translation>
    </message>
    <message>
        <source>Print Chart Sheet</source>
        <translation>ജാതക ഷീറ്റ് അച്ചടിക്കുക</translation>
    </message>
</context>
<context>
    <name>MatchHandlers</name>
    <message>
        <source>Print Match</source>
        <translation>പൊരുത്തം അച്ചടിക്കുക</translation>
    </message>
</context>
<context>
    <name>MatchPage</name>
    <message>
        <source>latitude</source>
        <translation>അക്ഷാംശം</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>രേഖാംശം</translation>
    </message>
    <message>
        <source>year</source>
        <translation>വർഷം</translation>
    </message>
    <message>
        <source>month</source>
        <translation>മാസം</translation>
    </message>
    <message>
        <source>day</source>
        <translation>പകൽ</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>മണി</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>മിനിറ്റ്</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>സമയ മേഖല</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>തിരുത്ത്</translation>
    </message>
    <message>
        <source>The groom&apos;s (B) birth data: </source>
        <translation>വരന്റെ (ബി) ജനന വിവരം: </translation>
    </message>
    <message>
        <source> The groom&apos;s %1 box holds no number.</source>
        <translation> വരന്റെ %1 പെട്ടിയിൽ സംഖ്യയില്ല.</translation>
    </message>
    <message>
        <source>Groom&apos;s </source>
        <translation>വരന്റെ </translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>പേരില്ലാത്ത</translation>
    </message>
    <message>
        <source>A (bride): %1</source>
        <translation>എ (വധു): %1</translation>
    </message>
    <message>
        <source>B (groom): %1</source>
        <translation>ബി (വരൻ): %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5, zone %6</source>
        <translation>%1-%2-%3 %4:%5, മേഖല %6</translation>
    </message>
    <message>
        <source> dosha: none</source>
        <translation> ദോഷം: ഇല്ല</translation>
    </message>
    <message>
        <source> dosha: present, not cancelled</source>
        <translation> ദോഷം: ഉണ്ട്, റദ്ദായിട്ടില്ല</translation>
    </message>
    <message>
        <source> dosha: cancelled (</source>
        <translation> ദോഷം: റദ്ദ് (</translation>
    </message>
    <message>
        <source> (afflicting, lifted)</source>
        <translation> (പീഡിപ്പിക്കുന്ന, നീങ്ങി)</translation>
    </message>
    <message>
        <source> (afflicting)</source>
        <translation> (പീഡിപ്പിക്കുന്ന)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Match heading</source>
        <translation>പൊരുത്ത ശീർഷകം</translation>
    </message>
    <message>
        <source>Birth stars</source>
        <translation>ജന്മ നക്ഷത്രങ്ങൾ</translation>
    </message>
    <message>
        <source>Birth star</source>
        <translation>ജന്മ നക്ഷത്രം</translation>
    </message>
    <message>
        <source>A (bride)</source>
        <translation>എ (വധു)</translation>
    </message>
    <message>
        <source>B (groom)</source>
        <translation>ബി (വരൻ)</translation>
    </message>
    <message>
        <source>Kutas</source>
        <translation>കൂടങ്ങൾ</translation>
    </message>
    <message>
        <source>Kuta</source>
        <translation>കൂടം</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>പോയിന്റുകൾ</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>പരമാവധി</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>അർത്ഥം</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ആകെ</translation>
    </message>
    <message>
        <source>Poruthams</source>
        <translation>പൊരുത്തങ്ങൾ</translation>
    </message>
    <message>
        <source>Porutham</source>
        <translation>പൊരുത്തം</translation>
    </message>
    <message>
        <source>Agrees</source>
        <translation>യോജിക്കുന്നു</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>വിധി</translation>
    </message>
    <message>
        <source>Mars check</source>
        <translation>ചൊവ്വാദോഷ പരിശോധന</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>ചൊവ്വ</translation>
    </message>
    <message>
        <source>A (bride): the chart calculated by GO on the Data page, which must be pressed first.  B (groom): type the birth data or open a file, then press Match.</source>
        <translation>എ (വധു): വിവരം പേജിൽ GO കണക്കാക്കിയ ജാതകം, അത് ആദ്യം അമർത്തണം.  ബി (വരൻ): ജനന വിവരം നൽകുക അല്ലെങ്കിൽ ഫയൽ തുറക്കുക, തുടർന്ന് പൊരുത്തം അമർത്തുക.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>പേര്</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>വർഷം</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>മാസം</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>ദിവസം</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>മണി</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>മിനിറ്റ്</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>സമയ മേഖല</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>തിരുത്ത്</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>അക്ഷാംശം</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>രേഖാംശം</translation>
    </message>
    <message>
        <source>Groom&apos;s ayanamsa</source>
        <translation>വരന്റെ അയനാംശം</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>സാധാരണ അയനാംശം</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>ബി.വി. രാമൻ</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>ലാഹിരി (തിരുത്തിയ)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>കൃഷ്ണമൂർത്തി</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>അയനാംശം</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>തുറക്കുക (&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>പൊരുത്തം (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>അച്ചടിക്കുക (&amp;P)...</translation>
    </message>
    <message>
        <source>Open the groom&apos;s birth-data file</source>
        <translation>വരന്റെ ജനന വിവര ഫയൽ തുറക്കുക</translation>
    </message>
    <message>
        <source>Match status</source>
        <translation>പൊരുത്ത നില</translation>
    </message>
    <message>
        <source>Nothing matched yet.</source>
        <translation>ഇതുവരെ ഒന്നും യോജിച്ചില്ല.</translation>
    </message>
    <message>
        <source>The groom&apos;s boxes have changed since the match below: press Match to match them.</source>
        <translation>താഴത്തെ പൊരുത്തത്തിന് ശേഷം വരന്റെ പെട്ടികൾ മാറി: പൊരുത്തം നോക്കാൻ പൊരുത്തം അമർത്തുക.</translation>
    </message>
    <message>
        <source>Match of %1 (A, bride), born %2, and %3 (B, groom), born %4</source>
        <translation>%1 (എ, വധു), ജനനം %2, %3 (ബി, വരൻ), ജനനം %4 പൊരുത്തം</translation>
    </message>
    <message>
        <source>Matched: %1 and %2.</source>
        <translation>യോജിച്ചു: %1, %2.</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>ജനനം</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>നക്ഷത്രം</translation>
    </message>
    <message>
        <source> pada </source>
        <translation> പാദം </translation>
    </message>
    <message>
        <source>Rashi</source>
        <translation>രാശി</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>ലഗ്നം</translation>
    </message>
    <message>
        <source>Rajju</source>
        <translation>രജ്ജു</translation>
    </message>
    <message>
        <source>Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.</source>
        <translation>ആകെ: 36 ൽ %1.  %2.  %3.  റദ്ദായ ദോഷങ്ങൾക്ക് ശേഷം: 36 ൽ %4.</translation>
    </message>
    <message>
        <source>Nadi</source>
        <translation>നാഡി</translation>
    </message>
    <message>
        <source>Bhakoot</source>
        <translation>ഭകൂടം</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>അതെ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ഇല്ല</translation>
    </message>
    <message>
        <source>House from </source>
        <translation>ഭാവം — </translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>ഒഴിവുകൾ</translation>
    </message>
    <message>
        <source>Afflicted</source>
        <translation>പീഡിതം</translation>
    </message>
    <message>
        <source>Poruthams: %1 of 10 agree, %2.  Mars: %3.</source>
        <translation>പൊരുത്തങ്ങൾ: 10 ൽ %1 യോജിക്കുന്നു, %2.  ചൊവ്വ: %3.</translation>
    </message>
    <message>
        <source>Not matched: %1</source>
        <translation>യോജിച്ചില്ല: %1</translation>
    </message>
    <message>
        <source>  Below, still the earlier match: %1.</source>
        <translation>  താഴെ ഇപ്പോഴും മുൻ പൊരുത്തം: %1.</translation>
    </message>
    <message>
        <source>Nothing matched: the groom&apos;s boxes are empty.</source>
        <translation>പൊരുത്തമില്ല: വരന്റെ പെട്ടികൾ ശൂന്യം.</translation>
    </message>
    <message>
        <source>Horoscope match</source>
        <translation>ജാതക പൊരുത്തം</translation>
    </message>
</context>
<context>
    <name>MoreCharts</name>
    <message>
        <source>Panel choice</source>
        <translation>പാനലിലേത്</translation>
    </message>
    <message>
        <source>Bhava chart</source>
        <translation>ഭാവ ജാതകം</translation>
    </message>
    <message>
        <source>More divisions</source>
        <translation>മറ്റ് വർഗ്ഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Draws any of the sixteen divisions or the bhava chart in the divisional chart</source>
        <translation>വർഗ്ഗ ജാതകത്തിൽ പതിനാറ് വർഗ്ഗങ്ങളിൽ ഏതെങ്കിലും അല്ലെങ്കിൽ ഭാവ ജാതകം വരയ്ക്കുന്നു</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>ഭാവങ്ങൾ</translation>
    </message>
    <message>
        <source>House system</source>
        <translation>ഭാവ രീതി</translation>
    </message>
    <message>
        <source>House system of the bhava chart and of the KP tables on the Vargas page</source>
        <translation>ഭാവ ജാതകത്തിന്റെയും വർഗ്ഗ പേജിലെ കെപി പട്ടികകളുടെയും ഭാവ രീതി</translation>
    </message>
    <message>
        <source>House system note</source>
        <translation>ഭാവ രീതി കുറിപ്പ്</translation>
    </message>
    <message>
        <source>Divisional chart title</source>
        <translation>വർഗ്ഗ ജാതക ശീർഷകം</translation>
    </message>
</context>
<context>
    <name>OrvFile</name>
    <message>
        <source>Cannot save the file</source>
        <translation>ഫയൽ സംരക്ഷിക്കാനാവില്ല</translation>
    </message>
    <message>
        <source>It cannot be created.</source>
        <translation>ഇത് സൃഷ്ടിക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>ഫയൽ തുറക്കാനാവില്ല</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>ഇത് സാധാരണ ഫയലല്ല.</translation>
    </message>
    <message>
        <source>It cannot be opened.</source>
        <translation>ഇത് തുറക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>ഫയൽ വായിക്കാനാവില്ല</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>ഇത് വായിക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>The new file could not take the name; any file of that name is unchanged.</source>
        <translation>പുതിയ ഫയലിന് ആ പേര് നൽകാനായില്ല; ആ പേരിലുള്ള ഫയൽ മാറിയിട്ടില്ല.</translation>
    </message>
    <message>
        <source>Cannot open the file %1</source>
        <translation>%1 ഫയൽ തുറക്കാനാവില്ല</translation>
    </message>
</context>
<context>
    <name>PageList</name>
    <message>
        <source>Data</source>
        <translation>വിവരം</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>ജാതകം</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>വിശദാംശം</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>കെൽറ്റിക്</translation>
    </message>
    <message>
        <source>About Orvano</source>
        <translation>ഓർവാനോയെക്കുറിച്ച്</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>പൊരുത്തം</translation>
    </message>
    <message>
        <source>Vargas</source>
        <translation>വർഗ്ഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Birth time</source>
        <translation>ജനന സമയം</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>താരതമ്യം</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ബലം</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>ദശകൾ</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>യോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>വർഷഫലം</translation>
    </message>
    <message>
        <source>Charts list</source>
        <translation>ജാതക പട്ടിക</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>വിശദീകരണം</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pancha-vargeeya bala</source>
        <translation>പഞ്ചവർഗ്ഗീയ ബലം</translation>
    </message>
    <message>
        <source>kshetra %1, uchcha %2, hadda %3, drekkana %4, navamsa %5</source>
        <translation>ക്ഷേത്രം %1, ഉച്ചം %2, ഹദ്ദ %3, ദ്രേക്കാണം %4, നവാംശം %5</translation>
    </message>
    <message>
        <source>moment</source>
        <translation>നിമിഷം</translation>
    </message>
    <message>
        <source>today</source>
        <translation>ഇന്ന്</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; നിലവിലുണ്ട്.
അത് മാറ്റണോ?</translation>
    </message>
    <message>
        <source>Save image as</source>
        <translation>ചിത്രം ഇങ്ങനെ സംരക്ഷിക്കുക</translation>
    </message>
    <message>
        <source>Birth files (*.orv *.jhd *.csv)</source>
        <translation>ജനന ഫയലുകൾ (*.orv *.jhd *.csv)</translation>
    </message>
    <message>
        <source>Orvano Files (*.orv)</source>
        <translation>ഓർവാനോ ഫയലുകൾ (*.orv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>എല്ലാ ഫയലുകളും (*)</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Chart Style</source>
        <translation>ജാതക ശൈലി</translation>
    </message>
    <message>
        <source>South</source>
        <translation>തെക്ക്</translation>
    </message>
    <message>
        <source>North</source>
        <translation>വടക്ക്</translation>
    </message>
    <message>
        <source>East</source>
        <translation>കിഴക്ക്</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>ദൃഷ്ടികൾ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>സൂര്യൻ</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>ബുധൻ</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>ശുക്രൻ</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>ചൊവ്വ</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>വ്യാഴം</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>ശനി</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>ചന്ദ്രൻ</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>രാഹു</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>കേതു</translation>
    </message>
    <message>
        <source>Secondary Chart</source>
        <translation>രണ്ടാം ജാതകം</translation>
    </message>
    <message>
        <source>Style of all four charts; arrow keys choose</source>
        <translation>നാല് ജാതകങ്ങളുടെയും ശൈലി; അമ്പടയാള കീകൾ കൊണ്ട് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Planet whose aspects the charts draw; arrow keys choose</source>
        <translation>ജാതകങ്ങൾ വരയ്ക്കുന്ന ദൃഷ്ടിയുടെ ഗ്രഹം; അമ്പടയാള കീകൾ കൊണ്ട് തിരഞ്ഞെടുക്കുക</translation>
    </message>
    <message>
        <source>Division of the divisional chart; arrow keys choose</source>
        <translation>വർഗ്ഗ ജാതകത്തിന്റെ വിഭാഗം; അമ്പടയാള കീകൾ കൊണ്ട് തിരഞ്ഞെടുക്കുക</translation>
    </message>
</context>
<context>
    <name>RulingPlanets</name>
    <message>
        <source>day %1, Moon sign %2, Moon star %3, Lagna sign %4, Lagna star %5.</source>
        <translation>ആഴ്ച %1, ചന്ദ്ര രാശി %2, ചന്ദ്ര നക്ഷത്രം %3, ലഗ്ന രാശി %4, ലഗ്ന നക്ഷത്രം %5.</translation>
    </message>
    <message>
        <source>, zone %1</source>
        <translation>, മേഖല %1</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement, %1, at the birth place: %2</source>
        <translation>വിധി നിമിഷത്തിലെ കെപി ഭരണ ഗ്രഹങ്ങൾ, %1, ജനന സ്ഥലത്ത്: %2</translation>
    </message>
    <message>
        <source>cannot be calculated.</source>
        <translation>കണക്കാക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Ruling planets at birth</source>
        <translation>ജനനസമയത്തെ ഭരണ ഗ്രഹങ്ങൾ</translation>
    </message>
    <message>
        <source>Moment of &amp;judgement (clock of the birth&apos;s zone):</source>
        <translation>വിധി നിമിഷം (ജനന മേഖലയുടെ ഘടികാരം) (&amp;J):</translation>
    </message>
    <message>
        <source>Moment of judgement</source>
        <translation>വിധിയുടെ നിമിഷം</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>ഇപ്പോൾ (&amp;N)</translation>
    </message>
    <message>
        <source>Judge at the present moment</source>
        <translation>ഇപ്പോഴത്തെ നിമിഷത്തിൽ വിധിക്കുക</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement</source>
        <translation>വിധി നിമിഷത്തിലെ കെപി ഭരണ ഗ്രഹങ്ങൾ</translation>
    </message>
    <message>
        <source>Ruling planets at birth, %1, at the birth place: %2</source>
        <translation>ജനനസമയത്തെ ഭരണ ഗ്രഹങ്ങൾ, %1, ജനന സ്ഥലത്ത്: %2</translation>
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
        <translation>, ആവശ്യം %1</translation>
    </message>
</context>
<context>
    <name>StrengthPage</name>
    <message>
        <source>Print Strength</source>
        <translation>ബലം അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2, next sunrise %3 (%4).</source>
        <translation>സൂര്യോദയം %1, അസ്തമയം %2, അടുത്ത ഉദയം %3 (%4).</translation>
    </message>
    <message>
        <source>No sunrise: %1.</source>
        <translation>സൂര്യോദയമില്ല: %1.</translation>
    </message>
    <message>
        <source>Vedic day %1 (lord %2), hora of %3, %4 birth, %5 ghatis since sunrise.</source>
        <translation>ആഴ്ച %1 (അധിപൻ %2), %3 ഹോര, %4 ജനനം, ഉദയം മുതൽ %5 നാഴിക.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>പകൽ</translation>
    </message>
    <message>
        <source>night</source>
        <translation>രാത്രി</translation>
    </message>
    <message>
        <source>%1: %2 rupas, required %3 (BPHS 27); ratio %4, rank %5</source>
        <translation>%1: %2 രൂപം, ആവശ്യം %3 (BPHS 27); അനുപാതം %4, സ്ഥാനം %5</translation>
    </message>
    <message>
        <source>%1 Bala</source>
        <translation>%1 ബലം</translation>
    </message>
    <message>
        <source>The sum of its sub-parts above</source>
        <translation>മുകളിലെ ഉപഭാഗങ്ങളുടെ ആകെ</translation>
    </message>
    <message>
        <source>Total (virupas)</source>
        <translation>ആകെ (വിരൂപം)</translation>
    </message>
    <message>
        <source>The six groups added</source>
        <translation>ആറ് ഗണങ്ങളുടെ ആകെ</translation>
    </message>
    <message>
        <source>Rupas</source>
        <translation>രൂപം</translation>
    </message>
    <message>
        <source>Virupas / 60</source>
        <translation>വിരൂപം / 60</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>ആവശ്യം</translation>
    </message>
    <message>
        <source>Sun 5, Moon 6, Mars 5, Mercury 7, Jupiter 6.5, Venus 5.5, Saturn 5 rupas (BPHS 27)</source>
        <translation>സൂര്യൻ 5, ചന്ദ്രൻ 6, ചൊവ്വ 5, ബുധൻ 7, വ്യാഴം 6.5, ശുക്രൻ 5.5, ശനി 5 രൂപം (BPHS 27)</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>അനുപാതം</translation>
    </message>
    <message>
        <source>Rupas / required</source>
        <translation>രൂപം / ആവശ്യം</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>സ്ഥാനം</translation>
    </message>
    <message>
        <source>1 the highest ratio</source>
        <translation>1 = ഏറ്റവും ഉയർന്ന അനുപാതം</translation>
    </message>
    <message>
        <source>Ishta = square root of (Uccha Bala x Cheshta Bala) (BPHS 28)</source>
        <translation>ഇഷ്ടം = (ഉച്ചബലം x ചേഷ്ടാബലം) വർഗ്ഗമൂലം (BPHS 28)</translation>
    </message>
    <message>
        <source>Kashta = square root of ((60 - Uccha) x (60 - Cheshta)) (BPHS 28)</source>
        <translation>കഷ്ടം = ((60 - ഉച്ചം) x (60 - ചേഷ്ടാ)) വർഗ്ഗമൂലം (BPHS 28)</translation>
    </message>
    <message>
        <source>Ishta</source>
        <translation>ഇഷ്ടം</translation>
    </message>
    <message>
        <source>Kashta</source>
        <translation>കഷ്ടം</translation>
    </message>
    <message>
        <source>10 virupas for each house away from the house where the sign&apos;s kind is weakest (B.V. Raman, Graha and Bhava Balas, ch. IX)</source>
        <translation>രാശിയുടെ തരം ഏറ്റവും ദുർബലമായ ഭാവത്തിൽ നിന്ന് ഓരോ ഭാവ ദൂരത്തിനും 10 വിരൂപം (ബി.വി. രാമൻ, ഗ്രഹ, ഭാവ ബലങ്ങൾ, അ. IX)</translation>
    </message>
    <message>
        <source>A quarter of the benefics&apos; aspects on the house&apos;s middle less a quarter of the malefics&apos; (BPHS 26-27)</source>
        <translation>ഭാവമധ്യത്തിൽ ശുഭഗ്രഹ ദൃഷ്ടികളുടെ നാലിലൊന്ന്, പാപഗ്രഹ ദൃഷ്ടികളുടെ നാലിലൊന്ന് കുറച്ച് (BPHS 26-27)</translation>
    </message>
    <message>
        <source>The Shadbala total of the house&apos;s lord</source>
        <translation>ഭാവാധിപന്റെ ആകെ ഷഡ്ബലം</translation>
    </message>
    <message>
        <source>House %1 in %2 houses: %3 rupas, rank %4</source>
        <translation>ഭാവം %1, %2 ഭാവങ്ങളിൽ: %3 രൂപം, സ്ഥാനം %4</translation>
    </message>
    <message>
        <source>Bhavadhipati + Dig + Drishti</source>
        <translation>ഭാവാധിപൻ + ദിക് + ദൃഷ്ടി</translation>
    </message>
    <message>
        <source>The planet&apos;s table of bindus, as the Charts page lists it</source>
        <translation>ഗ്രഹത്തിന്റെ ബിന്ദു പട്ടിക, ജാതകം പേജിലെ പോലെ</translation>
    </message>
    <message>
        <source>Trikona Shodhana: each triplicity loses its smallest count (BPHS 67)</source>
        <translation>ത്രികോണ ശോധന: ഓരോ ത്രികോണവും അതിന്റെ ഏറ്റവും ചെറിയ എണ്ണം കുറയ്ക്കുന്നു (BPHS 67)</translation>
    </message>
    <message>
        <source>Ekadhipatya Shodhana of the two signs of one lord, by their counts and occupants (BPHS 68)</source>
        <translation>ഒരേ അധിപന്റെ രണ്ട് രാശികളുടെ ഏകാധിപത്യ ശോധന, അവയുടെ എണ്ണവും സ്ഥിത ഗ്രഹങ്ങളും അനുസരിച്ച് (BPHS 68)</translation>
    </message>
    <message>
        <source>%1 trikona</source>
        <translation>%1 ത്രികോണം</translation>
    </message>
    <message>
        <source>%1 ekadhipatya</source>
        <translation>%1 ഏകാധിപത്യം</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>ലഗ്നം</translation>
    </message>
    <message>
        <source>The Lagna&apos;s own table (BPHS 66)</source>
        <translation>ലഗ്നത്തിന്റെ സ്വന്തം പട്ടിക (BPHS 66)</translation>
    </message>
    <message>
        <source>Sarva</source>
        <translation>സർവ്വ</translation>
    </message>
    <message>
        <source>Sarvashtakavarga without the Lagna: the seven planets&apos; tables</source>
        <translation>ലഗ്നമില്ലാത്ത സർവ്വാഷ്ടകവർഗ്ഗം: ഏഴ് ഗ്രഹങ്ങളുടെ പട്ടികകൾ</translation>
    </message>
    <message>
        <source>Sarva with Lagna</source>
        <translation>ലഗ്നം സഹിതം സർവ്വ</translation>
    </message>
    <message>
        <source>Sarvashtakavarga with the Lagna&apos;s own table too</source>
        <translation>ലഗ്ന പട്ടിക സഹിതം സർവ്വാഷ്ടകവർഗ്ഗം</translation>
    </message>
    <message>
        <source>Of the doubly reduced table: sign multipliers Ari 7, Tau 10, Gem 8, Can 4, Leo 10, Vir 5, Lib 7, Sco 8, Sag 9, Cap 5, Aqu 11, Pis 12; planet multipliers Jupiter 10, Mars 8, Venus 7, the others 5 (BPHS 69)</source>
        <translation>രണ്ടുതവണ ശോധിച്ച പട്ടികയിൽ നിന്ന്: രാശി ഗുണകങ്ങൾ മേടം 7, ഇടവം 10, മിഥുനം 8, കർക്കടകം 4, ചിങ്ങം 10, കന്നി 5, തുലാം 7, വൃശ്ചികം 8, ധനു 9, മകരം 5, കുംഭം 11, മീനം 12; ഗ്രഹ ഗുണകങ്ങൾ വ്യാഴം 10, ചൊവ്വ 8, ശുക്രൻ 7, മറ്റുള്ളവ 5 (BPHS 69)</translation>
    </message>
    <message>
        <source>Rasi pinda</source>
        <translation>രാശി പിണ്ഡം</translation>
    </message>
    <message>
        <source>Graha pinda</source>
        <translation>ഗ്രഹ പിണ്ഡം</translation>
    </message>
    <message>
        <source>Shodhya pinda</source>
        <translation>ശോധ്യ പിണ്ഡം</translation>
    </message>
    <message>
        <source>Rules: Shadbala after BPHS 27 (Cheshta from mean longitudes; Rahu and Ketu aspects %1); houses %2; sunrise by %3; %4 horas; Gulika at the %5 and Mandi at the %6 of Saturn&apos;s part.</source>
        <translation>നിയമങ്ങൾ: BPHS 27 പ്രകാരം ഷഡ്ബലം (മധ്യമ സ്ഫുടങ്ങളിൽ നിന്ന് ചേഷ്ടാ; രാഹു, കേതു ദൃഷ്ടി %1); ഭാവങ്ങൾ %2; സൂര്യോദയം %3 പ്രകാരം; %4 ഹോരകൾ; ശനിയുടെ ഭാഗത്തിന്റെ %5 ൽ ഗുളികൻ, %6 ൽ മാന്ദി.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>ബലം</translation>
    </message>
    <message>
        <source>Vedic day</source>
        <translation>ആഴ്ച</translation>
    </message>
    <message>
        <source>Shadbala against the required minimum (rupas; the line marks the minimum)</source>
        <translation>ആവശ്യമായ കുറഞ്ഞ അളവിനെതിരെ ഷഡ്ബലം (രൂപം; വര കുറഞ്ഞ അളവ് കാണിക്കുന്നു)</translation>
    </message>
    <message>
        <source>Shadbala picture</source>
        <translation>ഷഡ്ബല ചിത്രം</translation>
    </message>
    <message>
        <source>rupas</source>
        <translation>രൂപം</translation>
    </message>
    <message>
        <source>Shadbala sub-parts</source>
        <translation>ഷഡ്ബല ഉപഭാഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Part (virupas)</source>
        <translation>ഭാഗം (വിരൂപം)</translation>
    </message>
    <message>
        <source>Ishta and Kashta phala (virupas)</source>
        <translation>ഇഷ്ട, കഷ്ട ഫലം (വിരൂപം)</translation>
    </message>
    <message>
        <source>Ishta and Kashta</source>
        <translation>ഇഷ്ടവും കഷ്ടവും</translation>
    </message>
    <message>
        <source>Bhava Bala of the twelve houses (rupas)</source>
        <translation>പന്ത്രണ്ട് ഭാവങ്ങളുടെ ഭാവബലം (രൂപം)</translation>
    </message>
    <message>
        <source>Bhava Bala picture</source>
        <translation>ഭാവ ബല ചിത്രം</translation>
    </message>
    <message>
        <source>Bhava Bala</source>
        <translation>ഭാവ ബലം</translation>
    </message>
    <message>
        <source>House</source>
        <translation>ഭാവം</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>രാശി</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>അധിപൻ</translation>
    </message>
    <message>
        <source>Bhavadhipati</source>
        <translation>ഭാവാധിപൻ</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>ദിക്</translation>
    </message>
    <message>
        <source>Drishti</source>
        <translation>ദൃഷ്ടി</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ആകെ</translation>
    </message>
    <message>
        <source>Ashtakavarga reduced</source>
        <translation>ശോധിത അഷ്ടകവർഗ്ഗം</translation>
    </message>
    <message>
        <source>Ashtakavarga reductions</source>
        <translation>അഷ്ടകവർഗ്ഗ ശോധനകൾ</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>പട്ടിക</translation>
    </message>
    <message>
        <source>Pindas</source>
        <translation>പിണ്ഡങ്ങൾ</translation>
    </message>
    <message>
        <source>Pinda</source>
        <translation>പിണ്ഡം</translation>
    </message>
    <message>
        <source>Upagrahas</source>
        <translation>ഉപഗ്രഹങ്ങൾ</translation>
    </message>
    <message>
        <source>Upagraha</source>
        <translation>ഉപഗ്രഹം</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>രേഖാംശം</translation>
    </message>
    <message>
        <source>Rules followed</source>
        <translation>പാലിച്ച നിയമങ്ങൾ</translation>
    </message>
    <message>
        <source>&amp;Print strengths...</source>
        <translation>ബലങ്ങൾ അച്ചടിക്കുക (&amp;P)...</translation>
    </message>
    <message>
        <source>Print strengths</source>
        <translation>ബലങ്ങൾ അച്ചടിക്കുക</translation>
    </message>
</context>
<context>
    <name>SunriseLines</name>
    <message>
        <source>Sunrise %1, sunset %2 (upper limb, standard refraction)</source>
        <translation>സൂര്യോദയം %1, അസ്തമയം %2 (മുകൾ അറ്റം, സാധാരണ അപവർത്തനം)</translation>
    </message>
    <message>
        <source>No sunrise: %1</source>
        <translation>സൂര്യോദയമില്ല: %1</translation>
    </message>
    <message>
        <source>Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise</source>
        <translation>ആഴ്ച %1, %2 ഹോര, %3 ജനനം, ഉദയം മുതൽ %4 നാഴിക</translation>
    </message>
    <message>
        <source>day</source>
        <translation>പകൽ</translation>
    </message>
    <message>
        <source>night</source>
        <translation>രാത്രി</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>birth %1</source>
        <translation>ജനനം %1</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>ഘടകം</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>അടുത്ത മാറ്റം</translation>
    </message>
    <message>
        <source>  FRAGILE</source>
        <translation>  അസ്ഥിരം</translation>
    </message>
</context>
<context>
    <name>TransitsPart</name>
    <message>
        <source>Transits for:</source>
        <translation>ഗോചരം:</translation>
    </message>
    <message>
        <source>zone -5.0</source>
        <translation>മേഖല -5.0</translation>
    </message>
    <message>
        <source>« Year</source>
        <translation>« വർഷം</translation>
    </message>
    <message>
        <source>A year back</source>
        <translation>ഒരു വർഷം പിന്നോട്ട്</translation>
    </message>
    <message>
        <source>« Month</source>
        <translation>« മാസം</translation>
    </message>
    <message>
        <source>A month back</source>
        <translation>ഒരു മാസം പിന്നോട്ട്</translation>
    </message>
    <message>
        <source>« Day</source>
        <translation>« ദിവസം</translation>
    </message>
    <message>
        <source>A day back</source>
        <translation>ഒരു ദിവസം പിന്നോട്ട്</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>ഇപ്പോൾ</translation>
    </message>
    <message>
        <source>Transits now</source>
        <translation>ഇപ്പോഴത്തെ ഗോചരം</translation>
    </message>
    <message>
        <source>Day »</source>
        <translation>ദിവസം »</translation>
    </message>
    <message>
        <source>A day forward</source>
        <translation>ഒരു ദിവസം മുന്നോട്ട്</translation>
    </message>
    <message>
        <source>Month »</source>
        <translation>മാസം »</translation>
    </message>
    <message>
        <source>A month forward</source>
        <translation>ഒരു മാസം മുന്നോട്ട്</translation>
    </message>
    <message>
        <source>Year »</source>
        <translation>വർഷം »</translation>
    </message>
    <message>
        <source>A year forward</source>
        <translation>ഒരു വർഷം മുന്നോട്ട്</translation>
    </message>
    <message>
        <source>Transit date</source>
        <translation>ഗോചര തീയതി</translation>
    </message>
    <message>
        <source>Date of the transit chart, on the clock of zone -5.0</source>
        <translation>ഗോചര ജാതകത്തിന്റെ തീയതി, മേഖല -5.0 ഘടികാരപ്രകാരം</translation>
    </message>
    <message>
        <source>Transit time</source>
        <translation>ഗോചര സമയം</translation>
    </message>
    <message>
        <source>Time of the transit chart, on the clock of zone -5.0</source>
        <translation>ഗോചര ജാതകത്തിന്റെ സമയം, മേഖല -5.0 ഘടികാരപ്രകാരം</translation>
    </message>
    <message>
        <source>Running dasa</source>
        <translation>നടപ്പ് ദശ</translation>
    </message>
    <message>
        <source>Sade sati</source>
        <translation>ഏഴര ശനി</translation>
    </message>
    <message>
        <source>Transiting planets</source>
        <translation>ഗോചര ഗ്രഹങ്ങൾ</translation>
    </message>
    <message>
        <source>Sign, houses from the natal Lagna and Moon, and natal Ashtakavarga bindus of each transiting planet</source>
        <translation>ഓരോ ഗോചര ഗ്രഹത്തിന്റെയും രാശി, ജന്മ ലഗ്നത്തിൽ നിന്നും ചന്ദ്രനിൽ നിന്നുമുള്ള ഭാവങ്ങൾ, ജന്മ അഷ്ടകവർഗ്ഗ ബിന്ദുക്കൾ</translation>
    </message>
    <message>
        <source>Running dasa: the charts are not calculated</source>
        <translation>നടപ്പ് ദശ: ജാതകങ്ങൾ കണക്കാക്കിയിട്ടില്ല</translation>
    </message>
</context>
<context>
    <name>VargasPage</name>
    <message>
        <source>Middle</source>
        <translation>മധ്യം</translation>
    </message>
    <message>
        <source>Cusp</source>
        <translation>ഭാവ സന്ധി</translation>
    </message>
    <message>
        <source>KP: cusps and significators, %1 houses.</source>
        <translation>കെപി: ഭാവ സന്ധികൾ, കാരകന്മാർ, %1 ഭാവങ്ങൾ.</translation>
    </message>
    <message>
        <source>Each cell is the sign in that division: + exalted (green), - debilitated (red), * own sign (blue). Vimsopaka: the strength over the sixteen divisions, out of 20.</source>
        <translation>ഓരോ കളവും ആ വർഗ്ഗത്തിലെ രാശി: + ഉച്ചം (പച്ച), - നീചം (ചുവപ്പ്), * സ്വക്ഷേത്രം (നീല). വിംശോപക: പതിനാറ് വർഗ്ഗങ്ങളിലെ ബലം, 20 ൽ.</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ഗ്രഹം</translation>
    </message>
    <message>
        <source>Vimsopaka</source>
        <translation>വിംശോപക</translation>
    </message>
    <message>
        <source>Varga table</source>
        <translation>വർഗ്ഗ പട്ടിക</translation>
    </message>
    <message>
        <source>KP house system</source>
        <translation>കെപി ഭാവ രീതി</translation>
    </message>
    <message>
        <source>KP cusps</source>
        <translation>കെപി ഭാവ സന്ധികൾ</translation>
    </message>
    <message>
        <source>House</source>
        <translation>ഭാവം</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>രാശ്യാധിപൻ</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>നക്ഷത്രാധിപൻ</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>ഉപ അധിപൻ</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>ഉപ-ഉപ അധിപൻ</translation>
    </message>
    <message>
        <source>Begins</source>
        <translation>ആരംഭം</translation>
    </message>
    <message>
        <source>Significators</source>
        <translation>കാരകന്മാർ</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>തലം 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>തലം 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>തലം 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>തലം 4</translation>
    </message>
    <message>
        <source>Level 1 the planets in the star of an occupant, 2 the occupants, 3 the planets in the star of the house&apos;s lord, 4 that lord</source>
        <translation>തലം 1 സ്ഥിത ഗ്രഹത്തിന്റെ നക്ഷത്രത്തിലെ ഗ്രഹങ്ങൾ, 2 സ്ഥിത ഗ്രഹങ്ങൾ, 3 ഭാവാധിപന്റെ നക്ഷത്രത്തിലെ ഗ്രഹങ്ങൾ, 4 ആ അധിപൻ</translation>
    </message>
</context>
<context>
    <name>YogasPage</name>
    <message>
        <source>Print Yogas</source>
        <translation>യോഗങ്ങൾ അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>Pancha Mahapurusha yogas</source>
        <translation>പഞ്ചമഹാപുരുഷ യോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Raja yogas</source>
        <translation>രാജയോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Dhana yogas</source>
        <translation>ധനയോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Lunar yogas</source>
        <translation>ചന്ദ്രയോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Solar yogas</source>
        <translation>സൂര്യയോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Nabhasa yogas</source>
        <translation>നാഭസയോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Exchange (Parivartana) yogas</source>
        <translation>പരിവർത്തന യോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Viparita Raja yogas</source>
        <translation>വിപരീത രാജയോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Neecha Bhanga Raja yogas</source>
        <translation>നീചഭംഗ രാജയോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Daridra yogas</source>
        <translation>ദരിദ്രയോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>ദോഷങ്ങൾ</translation>
    </message>
    <message>
        <source>Other yogas</source>
        <translation>മറ്റ് യോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Also called:</source>
        <translation>മറ്റ് പേര്:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>വ്യവസ്ഥ:</translation>
    </message>
    <message>
        <source>Bodies:</source>
        <translation>ഗ്രഹങ്ങൾ:</translation>
    </message>
    <message>
        <source>Houses:</source>
        <translation>ഭാവങ്ങൾ:</translation>
    </message>
    <message>
        <source>Cancellation:</source>
        <translation>ഭംഗം:</translation>
    </message>
    <message>
        <source>none applies</source>
        <translation>ഒന്നും ബാധകമല്ല</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>ഫലം:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>ഉറവിടം:</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>റദ്ദായി</translation>
    </message>
    <message>
        <source>Yogas found</source>
        <translation>കണ്ട യോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Filter: name, group, body or source</source>
        <translation>അരിക്കുക: പേര്, ഗണം, ഗ്രഹം അല്ലെങ്കിൽ ഉറവിടം</translation>
    </message>
    <message>
        <source>Filter yogas</source>
        <translation>യോഗങ്ങൾ അരിക്കുക</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>അരിക്കുക (&amp;F):</translation>
    </message>
    <message>
        <source>Yogas present</source>
        <translation>ഉള്ള യോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Grouped; choosing an entry marks its bodies in the natal chart</source>
        <translation>ഗണങ്ങളായി; ഒന്ന് തിരഞ്ഞെടുത്താൽ അതിന്റെ ഗ്രഹങ്ങൾ ജന്മ ജാതകത്തിൽ അടയാളപ്പെടും</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>യോഗം</translation>
    </message>
    <message>
        <source>Bodies</source>
        <translation>ഗ്രഹങ്ങൾ</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>ഭാവങ്ങൾ</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>റദ്ദായി</translation>
    </message>
    <message>
        <source>Chosen yoga</source>
        <translation>തിരഞ്ഞെടുത്ത യോഗം</translation>
    </message>
    <message>
        <source>Natal chart, the chosen yoga&apos;s bodies in brackets</source>
        <translation>ജന്മ ജാതകം, തിരഞ്ഞെടുത്ത യോഗത്തിന്റെ ഗ്രഹങ്ങൾ ബ്രാക്കറ്റിൽ</translation>
    </message>
    <message>
        <source>&amp;Print list</source>
        <translation>പട്ടിക അച്ചടിക്കുക (&amp;P)</translation>
    </message>
    <message>
        <source>Print the yogas shown</source>
        <translation>കാണിച്ച യോഗങ്ങൾ അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>No calculated chart.</source>
        <translation>കണക്കാക്കിയ ജാതകമില്ല.</translation>
    </message>
    <message>
        <source>%1 of the %2 catalogue entries are present.</source>
        <translation>പട്ടികയിലെ %2 എണ്ണത്തിൽ %1 ഉണ്ട്.</translation>
    </message>
    <message>
        <source>%1 rule(s) could not be read and were skipped: %2</source>
        <translation>%1 നിയമ(ങ്ങൾ) വായിക്കാനാവാതെ ഒഴിവാക്കി: %2</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>യോഗങ്ങൾ</translation>
    </message>
</context>
<context>
    <name>orvano::app::AddressAtlas</name>
    <message>
        <source>%1: not in this system&apos;s time-zone database</source>
        <translation>%1: ഈ സിസ്റ്റത്തിന്റെ സമയ മേഖല ഡാറ്റാബേസിൽ ഇല്ല</translation>
    </message>
    <message>
        <source>No zone followed: check the zone boxes</source>
        <translation>മേഖലയില്ല: മേഖല പെട്ടികൾ പരിശോധിക്കുക</translation>
    </message>
</context>
<context>
    <name>orvano::app::AnnualPage</name>
    <message>
        <source>Completed &amp;years:</source>
        <translation>പൂർത്തിയായ വർഷങ്ങൾ (&amp;Y):</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>വർഷം</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>മാസം %1</translation>
    </message>
    <message>
        <source>Tithi Pravesha</source>
        <translation>തിഥി പ്രവേശം</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>റിപ്പോർട്ട് അച്ചടിക്കുക (&amp;P)...</translation>
    </message>
    <message>
        <source>Office or strength</source>
        <translation>പദവി അല്ലെങ്കിൽ ബലം</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>ഗ്രഹം</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ആകെ</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>ഭാഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Saham</source>
        <translation>സഹമം</translation>
    </message>
    <message>
        <source>Sign and degree</source>
        <translation>രാശിയും ഡിഗ്രിയും</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>രേഖാംശം</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>യോഗം</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>ഗ്രഹങ്ങൾ</translation>
    </message>
    <message>
        <source>Dasa</source>
        <translation>ദശ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>കാലം</translation>
    </message>
    <message>
        <source>Sub-period</source>
        <translation>ഉപ കാലം</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ആരംഭം</translation>
    </message>
    <message>
        <source>End</source>
        <translation>അവസാനം</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>ദിവസങ്ങൾ</translation>
    </message>
    <message>
        <source>Lords and strengths</source>
        <translation>അധിപന്മാരും ബലങ്ങളും</translation>
    </message>
    <message>
        <source>Sahams</source>
        <translation>സഹമങ്ങൾ</translation>
    </message>
    <message>
        <source>Tajaka yogas</source>
        <translation>താജിക യോഗങ്ങൾ</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>ദശകൾ</translation>
    </message>
    <message>
        <source>Completed years</source>
        <translation>പൂർത്തിയായ വർഷങ്ങൾ</translation>
    </message>
    <message>
        <source>The chart of the year that begins at this return of the Sun</source>
        <translation>സൂര്യന്റെ ഈ മടങ്ങിവരവിൽ തുടങ്ങുന്ന വർഷത്തിന്റെ ജാതകം</translation>
    </message>
    <message>
        <source>Chart of the year</source>
        <translation>വർഷത്തിന്റെ ജാതകം</translation>
    </message>
    <message>
        <source>The year, one of its months or the Tithi Pravesha</source>
        <translation>വർഷം, അതിലെ ഒരു മാസം അല്ലെങ്കിൽ തിഥി പ്രവേശം</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>റിപ്പോർട്ട് അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>Moment of the chart</source>
        <translation>ജാതകത്തിന്റെ നിമിഷം</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>ജന്മ ജാതകം</translation>
    </message>
    <message>
        <source>Annual chart</source>
        <translation>വർഷ ജാതകം</translation>
    </message>
    <message>
        <source>Muntha and lord of the year</source>
        <translation>മുന്ഥയും വർഷാധിപനും</translation>
    </message>
    <message>
        <source>Tables of the year</source>
        <translation>വർഷത്തിന്റെ പട്ടികകൾ</translation>
    </message>
    <message>
        <source>Office-bearers and Pancha-vargeeya bala</source>
        <translation>പദവിക്കാരും പഞ്ചവർഗ്ഗീയ ബലവും</translation>
    </message>
    <message>
        <source>Mudda, Patyayini and Narayana dasas</source>
        <translation>മുദ്ദ, പാത്യായിനി, നാരായണ ദശകൾ</translation>
    </message>
    <message>
        <source>No annual chart: %1</source>
        <translation>വർഷ ജാതകമില്ല: %1</translation>
    </message>
    <message>
        <source>Year %1 begins %2 (birth clock, the Sun at %3); this chart: %4, a %5 chart</source>
        <translation>വർഷം %1 ആരംഭം %2 (ജനന ഘടികാരം, സൂര്യൻ %3 ൽ); ഈ ജാതകം: %4, %5 ജാതകം</translation>
    </message>
    <message>
        <source>day</source>
        <translation>പകൽ</translation>
    </message>
    <message>
        <source>night</source>
        <translation>രാത്രി</translation>
    </message>
    <message>
        <source>Muntha in %1 (house %2 of the annual chart), its lord %3; lord of the year %4</source>
        <translation>മുന്ഥ %1 ൽ (വർഷ ജാതകത്തിന്റെ ഭാവം %2), അതിന്റെ അധിപൻ %3; വർഷാധിപൻ %4</translation>
    </message>
    <message>
        <source>Mudda</source>
        <translation>മുദ്ദ</translation>
    </message>
    <message>
        <source>Patyayini</source>
        <translation>പാത്യായിനി</translation>
    </message>
    <message>
        <source>Narayana</source>
        <translation>നാരായണ</translation>
    </message>
    <message>
        <source>Annual chart (Tajaka)</source>
        <translation>വർഷ ജാതകം (താജികം)</translation>
    </message>
    <message>
        <source>Print the annual report</source>
        <translation>വാർഷിക റിപ്പോർട്ട് അച്ചടിക്കുക</translation>
    </message>
</context>
<context>
    <name>orvano::app::ChartContextMenu</name>
    <message>
        <source>Save image as...</source>
        <translation>ചിത്രം ഇങ്ങനെ സംരക്ഷിക്കുക...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>പകർത്തുക</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>അച്ചടിക്കുക...</translation>
    </message>
    <message>
        <source>Print Chart Sheet...</source>
        <translation>ജാതക ഷീറ്റ് അച്ചടിക്കുക...</translation>
    </message>
    <message>
        <source>Please name a .png, .svg or .pdf file.</source>
        <translation>ദയവായി .png, .svg അല്ലെങ്കിൽ .pdf ഫയലിന് പേര് നൽകുക.</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>ജാതകം അച്ചടിക്കുക</translation>
    </message>
</context>
<context>
    <name>orvano::app::DasasPart</name>
    <message>
        <source>Maha dasa</source>
        <translation>മഹാദശ</translation>
    </message>
    <message>
        <source>Antar dasa</source>
        <translation>അപഹാരം</translation>
    </message>
    <message>
        <source>Pratyantar dasa</source>
        <translation>പ്രത്യന്തര ദശ</translation>
    </message>
    <message>
        <source>Sookshma dasa</source>
        <translation>സൂക്ഷ്മ ദശ</translation>
    </message>
    <message>
        <source>Prana dasa</source>
        <translation>പ്രാണ ദശ</translation>
    </message>
    <message>
        <source>Dasa &amp;system:</source>
        <translation>ദശാ രീതി (&amp;S):</translation>
    </message>
    <message>
        <source>Dasa system</source>
        <translation>ദശാ രീതി</translation>
    </message>
    <message>
        <source>The systems that apply to this chart are marked &quot;applies&quot;</source>
        <translation>ഈ ജാതകത്തിന് ബാധകമായ രീതികൾ &quot;ബാധകം&quot; എന്ന് അടയാളപ്പെടുത്തിയിരിക്കുന്നു</translation>
    </message>
    <message>
        <source>&amp;Year length:</source>
        <translation>വർഷ ദൈർഘ്യം (&amp;Y):</translation>
    </message>
    <message>
        <source>Julian year, 365.25 days</source>
        <translation>ജൂലിയൻ വർഷം, 365.25 ദിവസം</translation>
    </message>
    <message>
        <source>Sidereal year, 365.256364 days</source>
        <translation>നാക്ഷത്ര വർഷം, 365.256364 ദിവസം</translation>
    </message>
    <message>
        <source>Savana year, 360 days</source>
        <translation>സാവന വർഷം, 360 ദിവസം</translation>
    </message>
    <message>
        <source>Year length</source>
        <translation>വർഷ ദൈർഘ്യം</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>അച്ചടിക്കുക (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the dasas</source>
        <translation>ദശകൾ അച്ചടിക്കുക</translation>
    </message>
    <message>
        <source>Whether the system applies</source>
        <translation>രീതി ബാധകമാണോ</translation>
    </message>
    <message>
        <source>Timeline of the maha dasas</source>
        <translation>മഹാദശകളുടെ കാലരേഖ</translation>
    </message>
    <message>
        <source>Running periods</source>
        <translation>നടപ്പ് കാലങ്ങൾ</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>അധിപൻ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ആരംഭം</translation>
    </message>
    <message>
        <source>End</source>
        <translation>അവസാനം</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>തുടക്കത്തിലെ പ്രായം</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>ദശാ കാലങ്ങൾ</translation>
    </message>
    <message>
        <source>Maha dasas; open a row for its periods, down to the prana dasas</source>
        <translation>മഹാദശകൾ; പ്രാണ ദശ വരെയുള്ള കാലങ്ങൾക്ക് വരി തുറക്കുക</translation>
    </message>
    <message>
        <source>Jaimini</source>
        <translation>ജൈമിനി</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>മൂല്യം</translation>
    </message>
    <message>
        <source>Jaimini tables</source>
        <translation>ജൈമിനി പട്ടികകൾ</translation>
    </message>
    <message>
        <source> — applies</source>
        <translation> — ബാധകം</translation>
    </message>
    <message>
        <source>. Rules: %1.</source>
        <translation>. നിയമങ്ങൾ: %1.</translation>
    </message>
    <message>
        <source>Running periods: no moment chosen</source>
        <translation>നടപ്പ് കാലങ്ങൾ: നിമിഷം തിരഞ്ഞെടുത്തിട്ടില്ല</translation>
    </message>
    <message>
        <source>Running at %1 (the Charts page&apos;s transit moment, on the birth&apos;s clock): %2</source>
        <translation>%1 ൽ നടപ്പ് (ജാതകം പേജിലെ ഗോചര നിമിഷം, ജനന ഘടികാരത്തിൽ): %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>Chara karakas (eight, BPHS ch. 32)</source>
        <translation>ചര കാരകന്മാർ (എട്ട്, BPHS അ. 32)</translation>
    </message>
    <message>
        <source>Arudha padas (BPHS ch. 29)</source>
        <translation>ആരൂഢ പദങ്ങൾ (BPHS അ. 29)</translation>
    </message>
    <message>
        <source>Arudha lagna (A1)</source>
        <translation>ആരൂഢ ലഗ്നം (A1)</translation>
    </message>
    <message>
        <source>Upapada (A12)</source>
        <translation>ഉപപദം (A12)</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>A%1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2 ന് %1</translation>
    </message>
    <message>
        <source>Special lagnas (BPHS ch. 5)</source>
        <translation>പ്രത്യേക ലഗ്നങ്ങൾ (BPHS അ. 5)</translation>
    </message>
    <message>
        <source>Bhava lagna</source>
        <translation>ഭാവ ലഗ്നം</translation>
    </message>
    <message>
        <source>Hora lagna</source>
        <translation>ഹോരാ ലഗ്നം</translation>
    </message>
    <message>
        <source>Ghati lagna</source>
        <translation>ഘടി ലഗ്നം</translation>
    </message>
    <message>
        <source>Varnada lagna</source>
        <translation>വർണ്ണദ ലഗ്നം</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ഒന്നുമില്ല</translation>
    </message>
    <message>
        <source>no sunrise in the day and a half before the birth</source>
        <translation>ജനനത്തിന് മുമ്പുള്ള ഒന്നര ദിവസത്തിൽ സൂര്യോദയമില്ല</translation>
    </message>
    <message>
        <source>Argala on the lagna (BPHS ch. 31)</source>
        <translation>ലഗ്നത്തിൽ അർഗള (BPHS അ. 31)</translation>
    </message>
    <message>
        <source>House %1 against %2</source>
        <translation>ഭാവം %1 എതിരെ %2</translation>
    </message>
    <message>
        <source>%1 planets against %2: %3</source>
        <translation>%1 ഗ്രഹങ്ങൾ എതിരെ %2: %3</translation>
    </message>
    <message>
        <source>prevails</source>
        <translation>പ്രബലം</translation>
    </message>
    <message>
        <source>obstructed or none</source>
        <translation>തടസ്സപ്പെട്ടു അല്ലെങ്കിൽ ഇല്ല</translation>
    </message>
</context>
<context>
    <name>orvano::app::PageTabs</name>
    <message>
        <source>Pages</source>
        <translation>പേജുകൾ</translation>
    </message>
    <message>
        <source>Page %1 of %2; Ctrl+Tab or Ctrl+Page Down and Ctrl+Shift+Tab or Ctrl+Page Up change the page</source>
        <translation>പേജ് %1 / %2; Ctrl+Tab അല്ലെങ്കിൽ Ctrl+Page Down, Ctrl+Shift+Tab അല്ലെങ്കിൽ Ctrl+Page Up പേജ് മാറ്റുന്നു</translation>
    </message>
</context>
<context>
    <name>orvano::app::TFormOrvano</name>
    <message>
        <source>Orvano Windows Desktop</source>
        <translation>ഓർവാനോ ഡെസ്ക്ടോപ്പ്</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the bride (A) is the chart calculated there.</source>
        <translation>ആദ്യം വിവരം പേജിൽ GO അമർത്തുക: വധു (എ) അവിടെ കണക്കാക്കിയ ജാതകമാണ്.</translation>
    </message>
    <message>
        <source>The groom&apos;s chart cannot be calculated for this birth data.</source>
        <translation>ഈ ജനന വിവരത്തിന് വരന്റെ ജാതകം കണക്കാക്കാനാവില്ല.</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>ജനന ഫയലുകളുടെ ഫോൾഡർ തുറക്കുക</translation>
    </message>
    <message>
        <source>Open a list of charts</source>
        <translation>ജാതക പട്ടിക തുറക്കുക</translation>
    </message>
    <message>
        <source>Birth files (*.csv *.orv *.jhd);;All Files (*)</source>
        <translation>ജനന ഫയലുകൾ (*.csv *.orv *.jhd);;എല്ലാ ഫയലുകളും (*)</translation>
    </message>
</context>
</TS>
