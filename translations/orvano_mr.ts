<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr_IN">
<context>
    <name>AboutPage</name>
    <message>
        <source>Language:</source>
        <translation>भाषा:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>नवीन भाषा पुढील सुरुवातीला लागू होईल.</translation>
    </message>
    <message>
        <source>Orvano logo</source>
        <translation>ओर्वानो चिन्ह</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>अस्वीकरण आणि प्रताधिकार सूचना</translation>
    </message>
    <message>
        <source>The help page is in English for now.</source>
        <translation>मदत पान सध्या फक्त इंग्रजीत आहे.</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>Birth data</source>
        <translation>जन्म माहिती</translation>
    </message>
    <message>
        <source>Places and zones</source>
        <translation>स्थळे आणि वेळ विभाग</translation>
    </message>
    <message>
        <source>Charts and printing</source>
        <translation>कुंडली आणि छपाई</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फाइल्स</translation>
    </message>
    <message>
        <source>Release 1.0 Aug 2012</source>
        <translation>आवृत्ती 1.0, 2012</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>अस्वीकरण आणि प्रताधिकार सूचना</translation>
    </message>
    <message>
        <source>This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.</source>
        <translation>ओर्वानोची ही आवृत्ती लिनक्स डेस्कटॉप प्रोग्राम आहे. ती Qt 6 सह Debian 12 आणि तत्सम प्रणालींवर, X11 किंवा Wayland मध्ये, फिकट आणि गडद रंगयोजनांत चालते.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>कीबोर्ड</translation>
    </message>
</context>
<context>
    <name>BirthTimePage</name>
    <message>
        <source>Chart of the Data page: %1, zone %2, latitude %3, longitude %4. %5</source>
        <translation>माहिती पानाची कुंडली: %1, विभाग %2, अक्षांश %3, रेखांश %4. %5</translation>
    </message>
    <message>
        <source>Mapped with the Classic ephemeris, as the natal chart.</source>
        <translation>पारंपरिक गणनेने नकाशित, जन्म कुंडलीप्रमाणे.</translation>
    </message>
    <message>
        <source>%1 (%2 undefined here)</source>
        <translation>%1 (%2 येथे अव्याख्यित)</translation>
    </message>
    <message>
        <source>Chart of the Data page: none yet</source>
        <translation>माहिती पानाची कुंडली: अजून नाही</translation>
    </message>
    <message>
        <source>Mapped chart</source>
        <translation>नकाशित कुंडली</translation>
    </message>
    <message>
        <source>Window: ±</source>
        <translation>कालावधी: ±</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ता</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>नकाशा</translation>
    </message>
    <message>
        <source>Window in hours</source>
        <translation>तासांत कालावधी</translation>
    </message>
    <message>
        <source>Hours either side of the birth time, 1 to 24</source>
        <translation>जन्मवेळेच्या दोन्ही बाजूंचे तास, 1 ते 24</translation>
    </message>
    <message>
        <source>Map the birth time</source>
        <translation>जन्मवेळेचा नकाशा</translation>
    </message>
    <message>
        <source>Map status</source>
        <translation>नकाशा स्थिती</translation>
    </message>
    <message>
        <source>Birth-time timeline</source>
        <translation>जन्मवेळ कालरेषा</translation>
    </message>
    <message>
        <source>No chart yet: press GO on the Data page.</source>
        <translation>अजून कुंडली नाही: माहिती पानावर GO दाबा.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>गणना होत आहे...</translation>
    </message>
    <message>
        <source>The map cannot be calculated for this birth data.</source>
        <translation>या जन्म माहितीसाठी नकाशा गणता येत नाही.</translation>
    </message>
    <message>
        <source>, fragile</source>
        <translation>, अस्थिर</translation>
    </message>
    <message>
        <source>±%1 mapped in %2 ms (%3 calculations); %4 fragile (a change within 5 min); KP cusps: %5</source>
        <translation>±%1 %2 ms मध्ये नकाशित (%3 गणना); %4 अस्थिर (5 मिनिटांत बदल); केपी भाव संधी: %5</translation>
    </message>
    <message>
        <source>Mapped with the Precise ephemeris, as the natal chart.</source>
        <translation>जन्मकुंडलीप्रमाणे सूक्ष्म गणनेने मांडलेले.</translation>
    </message>
</context>
<context>
    <name>CelticDescription</name>
    <message>
        <source>Celtic wheel</source>
        <translation>केल्टिक चक्र</translation>
    </message>
    <message>
        <source>, tree sign </source>
        <translation>, वृक्ष राशी </translation>
    </message>
    <message>
        <source>, symbol </source>
        <translation>, प्रतीक </translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> अंश</translation>
    </message>
</context>
<context>
    <name>CelticPage</name>
    <message>
        <source>Celtic wheel</source>
        <translation>केल्टिक चक्र</translation>
    </message>
    <message>
        <source>Celtic tree picture</source>
        <translation>केल्टिक वृक्ष चित्र</translation>
    </message>
    <message>
        <source>Tree sign</source>
        <translation>वृक्ष राशी</translation>
    </message>
</context>
<context>
    <name>CelticTree</name>
    <message>
        <source>There is no date %1-%2-%3.</source>
        <translation>%1-%2-%3 हा दिनांक नाही.</translation>
    </message>
    <message>
        <source>Tree Sign - </source>
        <translation>वृक्ष राशी - </translation>
    </message>
    <message>
        <source>Symbol is - </source>
        <translation>प्रतीक - </translation>
    </message>
    <message>
        <source>Tree Reading - </source>
        <translation>वृक्ष फळ - </translation>
    </message>
</context>
<context>
    <name>ChartContextMenu</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG चित्र (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF दस्तऐवज (*.pdf)</translation>
    </message>
    <message>
        <source>the PNG file could not be saved</source>
        <translation>PNG फाइल जतन करता आली नाही</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिहिता येत नाही: %2</translation>
    </message>
</context>
<context>
    <name>ChartListPage</name>
    <message>
        <source>Open &amp;folder...</source>
        <translation>फोल्डर उघडा (&amp;F)...</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>जन्म फाइल्सचे फोल्डर उघडा</translation>
    </message>
    <message>
        <source>Open &amp;list file...</source>
        <translation>यादी फाइल उघडा (&amp;L)...</translation>
    </message>
    <message>
        <source>Open a CSV file of many charts</source>
        <translation>अनेक कुंडल्यांची CSV फाइल उघडा</translation>
    </message>
    <message>
        <source>Search by name, date or place</source>
        <translation>नाव, दिनांक किंवा स्थळाने शोधा</translation>
    </message>
    <message>
        <source>Search the charts</source>
        <translation>कुंडल्या शोधा</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>दिनांक</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>वेळ</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>स्थळ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फाइल</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>कुंडली</translation>
    </message>
    <message>
        <source>Click a chart, or press Return on it, to open it on the Data page</source>
        <translation>माहिती पानावर उघडण्यासाठी कुंडलीवर क्लिक करा किंवा Return दाबा</translation>
    </message>
    <message>
        <source>Open a folder of birth files (.orv, .jhd, .csv) or a CSV file of charts.</source>
        <translation>जन्म फाइल्सचे (.orv, .jhd, .csv) फोल्डर किंवा कुंडल्यांची CSV फाइल उघडा.</translation>
    </message>
    <message numerus="yes">
        <source>%n chart(s) from %1.</source>
        <translation>
            <numerusform>%1 मधून %n कुंडली.</numerusform>
            <numerusform>%1 मधून %n कुंडल्या.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation>फक्त पहिले %1 यादीत आहेत.</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read:</source>
        <translation>
            <numerusform>%n वाचता आली नाही:</numerusform>
            <numerusform>%n वाचता आल्या नाहीत:</numerusform>
        </translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>आणखी %1.</translation>
    </message>
</context>
<context>
    <name>ChartSheetBirthData</name>
    <message>
        <source>Place: </source>
        <translation>स्थळ: </translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>अक्षांश: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>रेखांश: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>दिनांक: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>वेळ: </translation>
    </message>
    <message>
        <source>Zone: </source>
        <translation>विभाग: </translation>
    </message>
    <message>
        <source>Ayanamsa: </source>
        <translation>अयनांश: </translation>
    </message>
</context>
<context>
    <name>ChartSheetPrint</name>
    <message>
        <source>Natal Chart</source>
        <translation>जन्म कुंडली</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>वर्ग कुंडली</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>तपशील</translation>
    </message>
    <message>
        <source>Vimsottari Dasa</source>
        <translation>विंशोत्तरी दशा</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>ग्रह</translation>
    </message>
</context>
<context>
    <name>ChartSignSources</name>
    <message>
        <source>Bhava chart, %1 houses</source>
        <translation>भाव कुंडली, %1 भाव</translation>
    </message>
</context>
<context>
    <name>ChartsPage</name>
    <message>
        <source>Precise ephemeris (VSOP87 and ERFA), %1 node</source>
        <translation>सूक्ष्म गणना (VSOP87 आणि ERFA), %1 राहू</translation>
    </message>
    <message>
        <source>Natal Chart</source>
        <translation>जन्म कुंडली</translation>
    </message>
    <message>
        <source>Transit Chart</source>
        <translation>गोचर कुंडली</translation>
    </message>
    <message>
        <source>Chart titles</source>
        <translation>कुंडली शीर्षके</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>जन्म कुंडली</translation>
    </message>
    <message>
        <source>Transit chart</source>
        <translation>गोचर कुंडली</translation>
    </message>
    <message>
        <source>Divisional chart</source>
        <translation>वर्ग कुंडली</translation>
    </message>
    <message>
        <source>Ephemeris of the natal chart</source>
        <translation>जन्म कुंडलीची गणना पद्धत</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>शेष दशा</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>दशा काळ</translation>
    </message>
    <message>
        <source>Maha dasa, antar dasa and the date each period ends</source>
        <translation>महादशा, अंतर्दशा आणि प्रत्येक काळ संपण्याचा दिनांक</translation>
    </message>
    <message>
        <source>Ashtak Varga Chart</source>
        <translation>अष्टकवर्ग</translation>
    </message>
    <message>
        <source>Points of each graha in the twelve signs, Aries first, and the total</source>
        <translation>बारा राशींमध्ये प्रत्येक ग्रहाचे गुण, मेषापासून, आणि एकूण</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>वर्ग कुंडली</translation>
    </message>
    <message>
        <source>; Pluto approximate outside %1</source>
        <translation>; %1 बाहेर प्लूटो अंदाजे</translation>
    </message>
    <message>
        <source>ayanamsa %1</source>
        <translation>अयनांश %1</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>BV Raman</source>
        <translation>बी.व्ही. रमण</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>लाहिरी (सुधारित)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>कृष्णमूर्ती</translation>
    </message>
    <message>
        <source>None</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>प्रमाण अयनांश</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>अयनांश</translation>
    </message>
    <message>
        <source>No body&apos;s derived value differs.</source>
        <translation>कोणत्याही ग्रहाचे व्युत्पन्न मूल्य वेगळे नाही.</translation>
    </message>
    <message>
        <source>%1 derived values differ (marked, in the table under the longitudes); the dasa balance %2; %3 of %4 maha dasa ends differ (marked). In all %5 values and dasa rows differ, the antar dasa rows included, which are not listed.</source>
        <translation>%1 व्युत्पन्न मूल्ये वेगळी आहेत (रेखांशाखालील तक्त्यात खूण); शेष दशा %2; %4 पैकी %3 महादशा समाप्ती वेगळ्या (खूण). एकूण %5 मूल्ये आणि दशा ओळी वेगळ्या, यादीत नसलेल्या अंतर्दशा ओळींसह.</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>वेगळे आहे</translation>
    </message>
    <message>
        <source>is the same</source>
        <translation>सारखेच</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>तुलना</translation>
    </message>
    <message>
        <source>Press GO on the Data page to compare its chart under the Classic and the Precise ephemeris.</source>
        <translation>पारंपरिक आणि सूक्ष्म गणनेत कुंडलीची तुलना करण्यासाठी माहिती पानावर GO दाबा.</translation>
    </message>
    <message>
        <source>Longitudes</source>
        <translation>रेखांश</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>पारंपरिक</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>सूक्ष्म</translation>
    </message>
    <message>
        <source>Difference (&quot;)</source>
        <translation>फरक (&quot;)</translation>
    </message>
    <message>
        <source>The ayanamsa and each body&apos;s sidereal longitude, Precise minus Classic in arc seconds</source>
        <translation>अयनांश आणि प्रत्येक ग्रहाचे निरयन भोगांश, सूक्ष्म वजा पारंपरिक, कला सेकंदांत</translation>
    </message>
    <message>
        <source>Derived values that differ</source>
        <translation>वेगळी व्युत्पन्न मूल्ये</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मूल्य</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>शेष दशा</translation>
    </message>
    <message>
        <source>Maha dasa ends</source>
        <translation>महादशा समाप्ती</translation>
    </message>
    <message>
        <source>Maha Classic</source>
        <translation>महा पारंपरिक</translation>
    </message>
    <message>
        <source>Ends Classic</source>
        <translation>समाप्ती पारंपरिक</translation>
    </message>
    <message>
        <source>Maha Precise</source>
        <translation>महा सूक्ष्म</translation>
    </message>
    <message>
        <source>Ends Precise</source>
        <translation>समाप्ती सूक्ष्म</translation>
    </message>
    <message>
        <source>Shift (days)</source>
        <translation>फरक (दिवस)</translation>
    </message>
    <message>
        <source>Rows marked with a star differ</source>
        <translation>तारांकित ओळी वेगळ्या आहेत</translation>
    </message>
    <message>
        <source>The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, Lahiri Corrected, Krishnamurthy or None on the Data page to compare.</source>
        <translation>सूक्ष्म गणनेत प्रमाण अयनांश नाही: तुलनेसाठी माहिती पानावर बी.व्ही. रमण, लाहिरी (सुधारित), कृष्णमूर्ती किंवा काहीही नाही निवडा.</translation>
    </message>
    <message>
        <source>The Precise ephemeris cannot calculate this chart: %1.</source>
        <translation>सूक्ष्म गणना ही कुंडली गणू शकत नाही: %1.</translation>
    </message>
    <message>
        <source>Classic against Precise ephemeris, ayanamsa %1, %2 node: %3</source>
        <translation>पारंपरिक विरुद्ध सूक्ष्म गणना, अयनांश %1, %2 राहू: %3</translation>
    </message>
    <message>
        <source>true</source>
        <translation>स्पष्ट</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Dasa balance: Classic %1, Precise %2%3</source>
        <translation>शेष दशा: पारंपरिक %1, सूक्ष्म %2%3</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Chart of Now - </source>
        <translation>आताची कुंडली - </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पत्ता</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>शोधा</translation>
    </message>
    <message>
        <source>Latitude Longitude</source>
        <translation>अक्षांश रेखांश</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>महिना</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>दिवस</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>तास</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>मिनिट</translation>
    </message>
    <message>
        <source>Date / Birth</source>
        <translation>जन्म दिनांक</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>वेळ विभाग</translation>
    </message>
    <message>
        <source>Hour Correction</source>
        <translation>तास दुरुस्ती</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>अयनांश</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>प्रमाण अयनांश</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>बी.व्ही. रमण</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>लाहिरी (सुधारित)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>कृष्णमूर्ती</translation>
    </message>
    <message>
        <source>None</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>Check here to agree to the disclaimer</source>
        <translation>अस्वीकरणाला संमती देण्यासाठी येथे खूण करा</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>अस्वीकरण</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>उघडा...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>जतन करा...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>Orvano banner</source>
        <translation>ओर्वानो फलक</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>सजावटी चित्र</translation>
    </message>
    <message>
        <source>Chart of now</source>
        <translation>आताची कुंडली</translation>
    </message>
    <message>
        <source>Looks up the latitude, longitude and time zone of the address</source>
        <translation>पत्त्याचे अक्षांश, रेखांश आणि वेळ विभाग शोधते</translation>
    </message>
    <message>
        <source>Ayanamsa of the natal chart; arrow keys choose</source>
        <translation>जन्म कुंडलीचा अयनांश; बाण कळांनी निवडा</translation>
    </message>
    <message>
        <source>GO can be pressed once this box is ticked</source>
        <translation>ही चौकट खूण केल्यावर GO दाबता येते</translation>
    </message>
    <message>
        <source>Shows the disclaimer on the About Orvano page</source>
        <translation>ओर्वानोविषयी पानावर अस्वीकरण दाखवते</translation>
    </message>
    <message>
        <source>Checks the birth data, calculates the charts and opens the Charts page</source>
        <translation>जन्म माहिती तपासते, कुंडल्या गणते आणि कुंडली पान उघडते</translation>
    </message>
    <message>
        <source>Opens a birth-data file</source>
        <translation>जन्म माहिती फाइल उघडते</translation>
    </message>
    <message>
        <source>Saves the birth data to a file</source>
        <translation>जन्म माहिती फाइलमध्ये जतन करते</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>मदत पान उघडते</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Graha</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>राशी स्वामी</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>नक्षत्र स्वामी</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>उप स्वामी</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>उप-उप स्वामी</translation>
    </message>
    <message>
        <source>Horoscope details</source>
        <translation>कुंडली तपशील</translation>
    </message>
    <message>
        <source>Planet details</source>
        <translation>ग्रह तपशील</translation>
    </message>
    <message>
        <source>KP lords</source>
        <translation>केपी स्वामी</translation>
    </message>
    <message>
        <source>The sign, star, sub and sub-sub lord of the Lagna and of each body</source>
        <translation>लग्न आणि प्रत्येक ग्रहाचे राशी, नक्षत्र, उप व उप-उप स्वामी</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>Please check the latitude, longitude, date, timezone values. Apparently what you entered is not numeric.</source>
        <translation>कृपया अक्षांश, रेखांश, दिनांक, वेळ विभाग तपासा. आपण लिहिलेले संख्या नाही असे दिसते.</translation>
    </message>
    <message>
        <source>Please check the year value. Range is 1850-2100. </source>
        <translation>कृपया वर्ष तपासा. मर्यादा 1850-2100. </translation>
    </message>
    <message>
        <source>Please check the month value. Range is 1-12. </source>
        <translation>कृपया महिना तपासा. मर्यादा 1-12. </translation>
    </message>
    <message>
        <source>Please check the day value. Range is 1-[28..31]. </source>
        <translation>कृपया दिवस तपासा. मर्यादा 1-[28..31]. </translation>
    </message>
    <message>
        <source>Please check the hour value. Range is 0-24. </source>
        <translation>कृपया तास तपासा. मर्यादा 0-24. </translation>
    </message>
    <message>
        <source>Please check the minute value. Range is 0-59. </source>
        <translation>कृपया मिनिट तपासा. मर्यादा 0-59. </translation>
    </message>
    <message>
        <source>Please check the TZ value. Range is -12.0 to 12.0 </source>
        <translation>कृपया वेळ विभाग तपासा. मर्यादा -12.0 ते 12.0 </translation>
    </message>
    <message>
        <source>Please check the correction value. Range is -2 to 2. </source>
        <translation>कृपया दुरुस्ती तपासा. मर्यादा -2 ते 2. </translation>
    </message>
    <message>
        <source>Please check the date. %1 does not exist. </source>
        <translation>कृपया दिनांक तपासा. %1 अस्तित्वात नाही. </translation>
    </message>
    <message>
        <source>Please check the latitude value. Range is -90 to 90. </source>
        <translation>कृपया अक्षांश तपासा. मर्यादा -90 ते 90. </translation>
    </message>
    <message>
        <source>Please check the longitude value. Range is -180 to 180. </source>
        <translation>कृपया रेखांश तपासा. मर्यादा -180 ते 180. </translation>
    </message>
</context>
<context>
    <name>EphemerisChoice</name>
    <message>
        <source>Ephemeris</source>
        <translation>गणना पद्धत</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>पारंपरिक</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>सूक्ष्म</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>राहू पात</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>True</source>
        <translation>स्पष्ट</translation>
    </message>
    <message>
        <source>Classic formulas or the Precise ephemeris for the charts GO calculates; remembered; arrow keys choose</source>
        <translation>GO गणत असलेल्या कुंडल्यांसाठी पारंपरिक सूत्रे किंवा सूक्ष्म गणना; लक्षात ठेवली जाते; बाण कळांनी निवडा</translation>
    </message>
    <message>
        <source>Mean or true lunar node of the Precise ephemeris; remembered; arrow keys choose</source>
        <translation>सूक्ष्म गणनेचा मध्यम किंवा स्पष्ट राहू; लक्षात ठेवला जातो; बाण कळांनी निवडा</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफाइल</translation>
    </message>
    <message>
        <source>Own choice</source>
        <translation>स्वतःची निवड</translation>
    </message>
    <message>
        <source>Settings profile</source>
        <translation>सेटिंग्ज प्रोफाइल</translation>
    </message>
    <message>
        <source>Sets the ephemeris, ayanamsa and node of a common convention; each can still be changed by itself</source>
        <translation>प्रचलित पद्धतीची गणना, अयनांश आणि राहू-बिंदू एकत्र निवडते; प्रत्येक स्वतंत्रपणेही बदलता येतो</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>अनपेक्षित त्रुटी आली.</translation>
    </message>
</context>
<context>
    <name>ExplainPage</name>
    <message>
        <source>Paste the longitudes another program shows for this birth, one body a line, such as “Sun 252.5823”, “Moon Sg 12°34′56″” or “Lagna 12 Sag 34”:</source>
        <translation>या जन्मासाठी दुसऱ्या प्रोग्रामचे भोगांश चिकटवा, प्रत्येक ओळीत एक ग्रह, उदा. “Sun 252.5823”, “Moon Sg 12°34′56″” किंवा “Lagna 12 Sag 34”:</translation>
    </message>
    <message>
        <source>Values of the other program</source>
        <translation>दुसऱ्या प्रोग्रामची मूल्ये</translation>
    </message>
    <message>
        <source>&amp;Explain the differences</source>
        <translation>फरक स्पष्ट करा (&amp;E)</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>What is left over per body, in arc seconds</source>
        <translation>प्रति ग्रह उरलेले, कला सेकंदांत</translation>
    </message>
    <message>
        <source>These lines cannot be read:</source>
        <translation>या ओळी वाचता येत नाहीत:</translation>
    </message>
    <message>
        <source>Paste the values first: one body a line, such as &quot;Sun 252.5823&quot;.</source>
        <translation>आधी मूल्ये चिकटवा: प्रत्येक ओळीत एक ग्रह, उदा. &quot;Sun 252.5823&quot;.</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the values are explained against its chart.</source>
        <translation>आधी माहिती पानावर GO दाबा: मूल्ये त्या कुंडलीच्या संदर्भात स्पष्ट केली जातात.</translation>
    </message>
    <message>
        <source>Left over</source>
        <translation>उरलेला फरक</translation>
    </message>
    <message>
        <source>%1 dasa start</source>
        <translation>%1 दशेचा आरंभ</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 दिवस</translation>
    </message>
</context>
<context>
    <name>FormCreate</name>
    <message>
        <source>Now - Lat:40.68, Lng:-73.95, </source>
        <translation>आता - अक्षांश:40.68, रेखांश:-73.95, </translation>
    </message>
    <message>
        <source>TZ: -5.0, DST: </source>
        <translation>वेळ विभाग: -5.0, DST: </translation>
    </message>
</context>
<context>
    <name>GeocodeLookup</name>
    <message>
        <source>Search gave up: no reply within %1 seconds.</source>
        <translation>शोध थांबला: %1 सेकंदांत उत्तर नाही.</translation>
    </message>
</context>
<context>
    <name>GoHandlers</name>
    <message>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
</context>
<context>
    <name>HttpFetcher</name>
    <message>
        <source>Cannot open URL %1 (%2)</source>
        <translation>URL %1 उघडता येत नाही (%2)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP स्थिती %1</translation>
    </message>
    <message>
        <source>another lookup is running</source>
        <translation>दुसरा शोध चालू आहे</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>http किंवा https पत्ता नाही</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 सेकंदांत उत्तर नाही</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>पाने</translation>
    </message>
    <message>
        <source>Print Chart Sheet</source>
        <translation>कुंडली पत्रक छापा</translation>
    </message>
</context>
<context>
    <name>MatchHandlers</name>
    <message>
        <source>Print Match</source>
        <translation>गुणमिलन छापा</translation>
    </message>
</context>
<context>
    <name>MatchPage</name>
    <message>
        <source>latitude</source>
        <translation>अक्षांश</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>रेखांश</translation>
    </message>
    <message>
        <source>year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>month</source>
        <translation>महिना</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिवस</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>तास</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>मिनिट</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>वेळ विभाग</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>दुरुस्ती</translation>
    </message>
    <message>
        <source>The groom&apos;s (B) birth data: </source>
        <translation>वराची (ब) जन्म माहिती: </translation>
    </message>
    <message>
        <source> The groom&apos;s %1 box holds no number.</source>
        <translation> वराच्या %1 चौकटीत संख्या नाही.</translation>
    </message>
    <message>
        <source>Groom&apos;s </source>
        <translation>वराचा </translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>निनावी</translation>
    </message>
    <message>
        <source>A (bride): %1</source>
        <translation>अ (वधू): %1</translation>
    </message>
    <message>
        <source>B (groom): %1</source>
        <translation>ब (वर): %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5, zone %6</source>
        <translation>%1-%2-%3 %4:%5, विभाग %6</translation>
    </message>
    <message>
        <source> dosha: none</source>
        <translation> दोष: नाही</translation>
    </message>
    <message>
        <source> dosha: present, not cancelled</source>
        <translation> दोष: आहे, रद्द नाही</translation>
    </message>
    <message>
        <source> dosha: cancelled (</source>
        <translation> दोष: रद्द (</translation>
    </message>
    <message>
        <source> (afflicting, lifted)</source>
        <translation> (पीडक, निवारित)</translation>
    </message>
    <message>
        <source> (afflicting)</source>
        <translation> (पीडक)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>Match heading</source>
        <translation>गुणमिलन शीर्षक</translation>
    </message>
    <message>
        <source>Birth stars</source>
        <translation>जन्म नक्षत्रे</translation>
    </message>
    <message>
        <source>Birth star</source>
        <translation>जन्म नक्षत्र</translation>
    </message>
    <message>
        <source>A (bride)</source>
        <translation>अ (वधू)</translation>
    </message>
    <message>
        <source>B (groom)</source>
        <translation>ब (वर)</translation>
    </message>
    <message>
        <source>Kutas</source>
        <translation>कूट</translation>
    </message>
    <message>
        <source>Kuta</source>
        <translation>कूट</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>गुण</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>कमाल</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>अर्थ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>एकूण</translation>
    </message>
    <message>
        <source>Poruthams</source>
        <translation>पोरुथम</translation>
    </message>
    <message>
        <source>Porutham</source>
        <translation>पोरुथम</translation>
    </message>
    <message>
        <source>Agrees</source>
        <translation>जुळते</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>निर्णय</translation>
    </message>
    <message>
        <source>Mars check</source>
        <translation>मंगळ दोष तपासणी</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगळ</translation>
    </message>
    <message>
        <source>A (bride): the chart calculated by GO on the Data page, which must be pressed first.  B (groom): type the birth data or open a file, then press Match.</source>
        <translation>अ (वधू): माहिती पानावर GO ने गणलेली कुंडली, ती आधी दाबावी.  ब (वर): जन्म माहिती लिहा किंवा फाइल उघडा, मग गुणमिलन दाबा.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>महिना</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>दिवस</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>तास</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>मिनिट</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>वेळ विभाग</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>दुरुस्ती</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>अक्षांश</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>रेखांश</translation>
    </message>
    <message>
        <source>Groom&apos;s ayanamsa</source>
        <translation>वराचा अयनांश</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>प्रमाण अयनांश</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>बी.व्ही. रमण</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>लाहिरी (सुधारित)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>कृष्णमूर्ती</translation>
    </message>
    <message>
        <source>None</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>अयनांश</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>उघडा (&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>गुणमिलन (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>छापा (&amp;P)...</translation>
    </message>
    <message>
        <source>Open the groom&apos;s birth-data file</source>
        <translation>वराची जन्म माहिती फाइल उघडा</translation>
    </message>
    <message>
        <source>Match status</source>
        <translation>गुणमिलन स्थिती</translation>
    </message>
    <message>
        <source>Nothing matched yet.</source>
        <translation>अजून काहीही जुळले नाही.</translation>
    </message>
    <message>
        <source>The groom&apos;s boxes have changed since the match below: press Match to match them.</source>
        <translation>खालील गुणमिलनानंतर वराच्या चौकटी बदलल्या आहेत: जुळवण्यासाठी गुणमिलन दाबा.</translation>
    </message>
    <message>
        <source>Match of %1 (A, bride), born %2, and %3 (B, groom), born %4</source>
        <translation>%1 (अ, वधू), जन्म %2, आणि %3 (ब, वर), जन्म %4 यांचे गुणमिलन</translation>
    </message>
    <message>
        <source>Matched: %1 and %2.</source>
        <translation>जुळले: %1 आणि %2.</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>जन्म</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>नक्षत्र</translation>
    </message>
    <message>
        <source> pada </source>
        <translation> पाद </translation>
    </message>
    <message>
        <source>Rashi</source>
        <translation>राशी</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>लग्न</translation>
    </message>
    <message>
        <source>Rajju</source>
        <translation>रज्जू</translation>
    </message>
    <message>
        <source>Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.</source>
        <translation>एकूण: 36 पैकी %1.  %2.  %3.  रद्द दोषांनंतर: 36 पैकी %4.</translation>
    </message>
    <message>
        <source>Nadi</source>
        <translation>नाडी</translation>
    </message>
    <message>
        <source>Bhakoot</source>
        <translation>भकूट</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>होय</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नाही</translation>
    </message>
    <message>
        <source>House from </source>
        <translation>भाव — </translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>अपवाद</translation>
    </message>
    <message>
        <source>Afflicted</source>
        <translation>पीडित</translation>
    </message>
    <message>
        <source>Poruthams: %1 of 10 agree, %2.  Mars: %3.</source>
        <translation>पोरुथम: 10 पैकी %1 जुळतात, %2.  मंगळ: %3.</translation>
    </message>
    <message>
        <source>Not matched: %1</source>
        <translation>जुळले नाही: %1</translation>
    </message>
    <message>
        <source>  Below, still the earlier match: %1.</source>
        <translation>  खाली अजून आधीचे गुणमिलन: %1.</translation>
    </message>
    <message>
        <source>Nothing matched: the groom&apos;s boxes are empty.</source>
        <translation>गुणमिलन नाही: वराच्या चौकटी रिकाम्या आहेत.</translation>
    </message>
    <message>
        <source>Horoscope match</source>
        <translation>कुंडली गुणमिलन</translation>
    </message>
</context>
<context>
    <name>MoreCharts</name>
    <message>
        <source>Panel choice</source>
        <translation>पॅनेलची निवड</translation>
    </message>
    <message>
        <source>Bhava chart</source>
        <translation>भाव कुंडली</translation>
    </message>
    <message>
        <source>More divisions</source>
        <translation>इतर वर्ग</translation>
    </message>
    <message>
        <source>Draws any of the sixteen divisions or the bhava chart in the divisional chart</source>
        <translation>वर्ग कुंडलीत सोळा वर्गांपैकी कोणताही किंवा भाव कुंडली दाखवते</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>भाव</translation>
    </message>
    <message>
        <source>House system</source>
        <translation>भाव पद्धत</translation>
    </message>
    <message>
        <source>House system of the bhava chart and of the KP tables on the Vargas page</source>
        <translation>भाव कुंडली आणि वर्ग पानावरील केपी तक्त्यांची भाव पद्धत</translation>
    </message>
    <message>
        <source>House system note</source>
        <translation>भाव पद्धत टीप</translation>
    </message>
    <message>
        <source>Divisional chart title</source>
        <translation>वर्ग कुंडली शीर्षक</translation>
    </message>
</context>
<context>
    <name>OrvFile</name>
    <message>
        <source>Cannot save the file</source>
        <translation>फाइल जतन करता येत नाही</translation>
    </message>
    <message>
        <source>It cannot be created.</source>
        <translation>ते तयार करता येत नाही.</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>फाइल उघडता येत नाही</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>ही साधी फाइल नाही.</translation>
    </message>
    <message>
        <source>It cannot be opened.</source>
        <translation>ते उघडता येत नाही.</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>फाइल वाचता येत नाही</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>ते वाचता येत नाही.</translation>
    </message>
    <message>
        <source>The new file could not take the name; any file of that name is unchanged.</source>
        <translation>नवीन फाइलला ते नाव देता आले नाही; त्या नावाची कोणतीही फाइल बदललेली नाही.</translation>
    </message>
    <message>
        <source>Cannot open the file %1</source>
        <translation>%1 फाइल उघडता येत नाही</translation>
    </message>
</context>
<context>
    <name>PageList</name>
    <message>
        <source>Data</source>
        <translation>माहिती</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>कुंडली</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>तपशील</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>केल्टिक</translation>
    </message>
    <message>
        <source>About Orvano</source>
        <translation>ओर्वानोविषयी</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>गुणमिलन</translation>
    </message>
    <message>
        <source>Vargas</source>
        <translation>वर्ग</translation>
    </message>
    <message>
        <source>Birth time</source>
        <translation>जन्मवेळ</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>तुलना</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>बल</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>दशा</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>योग</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>वर्षफल</translation>
    </message>
    <message>
        <source>Charts list</source>
        <translation>कुंडली यादी</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>स्पष्टीकरण</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pancha-vargeeya bala</source>
        <translation>पंचवर्गीय बल</translation>
    </message>
    <message>
        <source>kshetra %1, uchcha %2, hadda %3, drekkana %4, navamsa %5</source>
        <translation>क्षेत्र %1, उच्च %2, हद्दा %3, द्रेष्काण %4, नवांश %5</translation>
    </message>
    <message>
        <source>moment</source>
        <translation>क्षण</translation>
    </message>
    <message>
        <source>today</source>
        <translation>आज</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; आधीच आहे.
ते बदलायचे का?</translation>
    </message>
    <message>
        <source>Save image as</source>
        <translation>चित्र असे जतन करा</translation>
    </message>
    <message>
        <source>Birth files (*.orv *.jhd *.csv)</source>
        <translation>जन्म फाइल्स (*.orv *.jhd *.csv)</translation>
    </message>
    <message>
        <source>Orvano Files (*.orv)</source>
        <translation>ओर्वानो फाइल्स (*.orv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सर्व फाइल्स (*)</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Chart Style</source>
        <translation>कुंडली शैली</translation>
    </message>
    <message>
        <source>South</source>
        <translation>दक्षिण</translation>
    </message>
    <message>
        <source>North</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>East</source>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>दृष्टी</translation>
    </message>
    <message>
        <source>None</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>रवि</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>बुध</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>शुक्र</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगळ</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>गुरू</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्र</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>राहू</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>केतू</translation>
    </message>
    <message>
        <source>Secondary Chart</source>
        <translation>दुसरी कुंडली</translation>
    </message>
    <message>
        <source>Style of all four charts; arrow keys choose</source>
        <translation>चारही कुंडल्यांची शैली; बाण कळांनी निवडा</translation>
    </message>
    <message>
        <source>Planet whose aspects the charts draw; arrow keys choose</source>
        <translation>ज्या ग्रहाची दृष्टी कुंडल्या दाखवतात; बाण कळांनी निवडा</translation>
    </message>
    <message>
        <source>Division of the divisional chart; arrow keys choose</source>
        <translation>वर्ग कुंडलीचा विभाग; बाण कळांनी निवडा</translation>
    </message>
</context>
<context>
    <name>RulingPlanets</name>
    <message>
        <source>day %1, Moon sign %2, Moon star %3, Lagna sign %4, Lagna star %5.</source>
        <translation>वार %1, चंद्र राशी %2, चंद्र नक्षत्र %3, लग्न राशी %4, लग्न नक्षत्र %5.</translation>
    </message>
    <message>
        <source>, zone %1</source>
        <translation>, विभाग %1</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement, %1, at the birth place: %2</source>
        <translation>निर्णयाच्या क्षणी केपी अधिपती ग्रह, %1, जन्मस्थळी: %2</translation>
    </message>
    <message>
        <source>cannot be calculated.</source>
        <translation>गणना करता येत नाही.</translation>
    </message>
    <message>
        <source>Ruling planets at birth</source>
        <translation>जन्मवेळचे अधिपती ग्रह</translation>
    </message>
    <message>
        <source>Moment of &amp;judgement (clock of the birth&apos;s zone):</source>
        <translation>निर्णयाचा क्षण (जन्म विभागाचे घड्याळ) (&amp;J):</translation>
    </message>
    <message>
        <source>Moment of judgement</source>
        <translation>निर्णयाचा क्षण</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>आता (&amp;N)</translation>
    </message>
    <message>
        <source>Judge at the present moment</source>
        <translation>सध्याच्या क्षणी निर्णय करा</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement</source>
        <translation>निर्णयाच्या क्षणी केपी अधिपती ग्रह</translation>
    </message>
    <message>
        <source>Ruling planets at birth, %1, at the birth place: %2</source>
        <translation>जन्मवेळचे अधिपती ग्रह, %1, जन्मस्थळी: %2</translation>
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
        <translation>, आवश्यक %1</translation>
    </message>
</context>
<context>
    <name>StrengthPage</name>
    <message>
        <source>Print Strength</source>
        <translation>बल छापा</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2, next sunrise %3 (%4).</source>
        <translation>सूर्योदय %1, सूर्यास्त %2, पुढील सूर्योदय %3 (%4).</translation>
    </message>
    <message>
        <source>No sunrise: %1.</source>
        <translation>सूर्योदय नाही: %1.</translation>
    </message>
    <message>
        <source>Vedic day %1 (lord %2), hora of %3, %4 birth, %5 ghatis since sunrise.</source>
        <translation>वार %1 (स्वामी %2), %3 ची होरा, %4 जन्म, सूर्योदयापासून %5 घटी.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिवस</translation>
    </message>
    <message>
        <source>night</source>
        <translation>रात्र</translation>
    </message>
    <message>
        <source>%1: %2 rupas, required %3 (BPHS 27); ratio %4, rank %5</source>
        <translation>%1: %2 रूप, आवश्यक %3 (BPHS 27); गुणोत्तर %4, क्रम %5</translation>
    </message>
    <message>
        <source>%1 Bala</source>
        <translation>%1 बल</translation>
    </message>
    <message>
        <source>The sum of its sub-parts above</source>
        <translation>वरील उपभागांची बेरीज</translation>
    </message>
    <message>
        <source>Total (virupas)</source>
        <translation>एकूण (विरूप)</translation>
    </message>
    <message>
        <source>The six groups added</source>
        <translation>सहा गटांची बेरीज</translation>
    </message>
    <message>
        <source>Rupas</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Virupas / 60</source>
        <translation>विरूप / 60</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>आवश्यक</translation>
    </message>
    <message>
        <source>Sun 5, Moon 6, Mars 5, Mercury 7, Jupiter 6.5, Venus 5.5, Saturn 5 rupas (BPHS 27)</source>
        <translation>रवि 5, चंद्र 6, मंगळ 5, बुध 7, गुरू 6.5, शुक्र 5.5, शनि 5 रूप (BPHS 27)</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>गुणोत्तर</translation>
    </message>
    <message>
        <source>Rupas / required</source>
        <translation>रूप / आवश्यक</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>क्रम</translation>
    </message>
    <message>
        <source>1 the highest ratio</source>
        <translation>1 = सर्वोच्च गुणोत्तर</translation>
    </message>
    <message>
        <source>Ishta = square root of (Uccha Bala x Cheshta Bala) (BPHS 28)</source>
        <translation>इष्ट = (उच्च बल x चेष्टा बल) चे वर्गमूळ (BPHS 28)</translation>
    </message>
    <message>
        <source>Kashta = square root of ((60 - Uccha) x (60 - Cheshta)) (BPHS 28)</source>
        <translation>कष्ट = ((60 - उच्च) x (60 - चेष्टा)) चे वर्गमूळ (BPHS 28)</translation>
    </message>
    <message>
        <source>Ishta</source>
        <translation>इष्ट</translation>
    </message>
    <message>
        <source>Kashta</source>
        <translation>कष्ट</translation>
    </message>
    <message>
        <source>10 virupas for each house away from the house where the sign&apos;s kind is weakest (B.V. Raman, Graha and Bhava Balas, ch. IX)</source>
        <translation>ज्या भावात राशीचा प्रकार सर्वात दुर्बल त्यापासून प्रत्येक भावाच्या अंतरासाठी 10 विरूप (बी.व्ही. रमण, ग्रह आणि भाव बल, अ. IX)</translation>
    </message>
    <message>
        <source>A quarter of the benefics&apos; aspects on the house&apos;s middle less a quarter of the malefics&apos; (BPHS 26-27)</source>
        <translation>भाव मध्यावर शुभ ग्रहांच्या दृष्टीचा चतुर्थांश, पाप ग्रहांच्या दृष्टीचा चतुर्थांश वजा (BPHS 26-27)</translation>
    </message>
    <message>
        <source>The Shadbala total of the house&apos;s lord</source>
        <translation>भाव स्वामीचे एकूण षड्बल</translation>
    </message>
    <message>
        <source>House %1 in %2 houses: %3 rupas, rank %4</source>
        <translation>भाव %1, %2 भावांत: %3 रूप, क्रम %4</translation>
    </message>
    <message>
        <source>Bhavadhipati + Dig + Drishti</source>
        <translation>भावाधिपती + दिग् + दृष्टी</translation>
    </message>
    <message>
        <source>The planet&apos;s table of bindus, as the Charts page lists it</source>
        <translation>ग्रहाचा बिंदू तक्ता, कुंडली पानावरीलप्रमाणे</translation>
    </message>
    <message>
        <source>Trikona Shodhana: each triplicity loses its smallest count (BPHS 67)</source>
        <translation>त्रिकोण शोधन: प्रत्येक त्रिकोणातून सर्वात लहान संख्या वजा होते (BPHS 67)</translation>
    </message>
    <message>
        <source>Ekadhipatya Shodhana of the two signs of one lord, by their counts and occupants (BPHS 68)</source>
        <translation>एका स्वामीच्या दोन राशींचे एकाधिपत्य शोधन, त्यांच्या संख्या आणि स्थित ग्रहांनुसार (BPHS 68)</translation>
    </message>
    <message>
        <source>%1 trikona</source>
        <translation>%1 त्रिकोण</translation>
    </message>
    <message>
        <source>%1 ekadhipatya</source>
        <translation>%1 एकाधिपत्य</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>लग्न</translation>
    </message>
    <message>
        <source>The Lagna&apos;s own table (BPHS 66)</source>
        <translation>लग्नाचा स्वतःचा तक्ता (BPHS 66)</translation>
    </message>
    <message>
        <source>Sarva</source>
        <translation>सर्व</translation>
    </message>
    <message>
        <source>Sarvashtakavarga without the Lagna: the seven planets&apos; tables</source>
        <translation>लग्नाशिवाय सर्वाष्टकवर्ग: सात ग्रहांचे तक्ते</translation>
    </message>
    <message>
        <source>Sarva with Lagna</source>
        <translation>लग्नासह सर्व</translation>
    </message>
    <message>
        <source>Sarvashtakavarga with the Lagna&apos;s own table too</source>
        <translation>लग्नाच्या तक्त्यासह सर्वाष्टकवर्ग</translation>
    </message>
    <message>
        <source>Of the doubly reduced table: sign multipliers Ari 7, Tau 10, Gem 8, Can 4, Leo 10, Vir 5, Lib 7, Sco 8, Sag 9, Cap 5, Aqu 11, Pis 12; planet multipliers Jupiter 10, Mars 8, Venus 7, the others 5 (BPHS 69)</source>
        <translation>दुहेरी शोधित तक्त्यातून: राशी गुणक मेष 7, वृषभ 10, मिथुन 8, कर्क 4, सिंह 10, कन्या 5, तूळ 7, वृश्चिक 8, धनु 9, मकर 5, कुंभ 11, मीन 12; ग्रह गुणक गुरू 10, मंगळ 8, शुक्र 7, इतर 5 (BPHS 69)</translation>
    </message>
    <message>
        <source>Rasi pinda</source>
        <translation>राशी पिंड</translation>
    </message>
    <message>
        <source>Graha pinda</source>
        <translation>ग्रह पिंड</translation>
    </message>
    <message>
        <source>Shodhya pinda</source>
        <translation>शोध्य पिंड</translation>
    </message>
    <message>
        <source>Rules: Shadbala after BPHS 27 (Cheshta from mean longitudes; Rahu and Ketu aspects %1); houses %2; sunrise by %3; %4 horas; Gulika at the %5 and Mandi at the %6 of Saturn&apos;s part.</source>
        <translation>नियम: BPHS 27 नुसार षड्बल (मध्यम भोगांशावरून चेष्टा; राहू आणि केतूची दृष्टी %1); भाव %2; सूर्योदय %3 नुसार; %4 होरा; शनीच्या भागाच्या %5 ला गुलिक आणि %6 ला मांदी.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>बल</translation>
    </message>
    <message>
        <source>Vedic day</source>
        <translation>वार</translation>
    </message>
    <message>
        <source>Shadbala against the required minimum (rupas; the line marks the minimum)</source>
        <translation>आवश्यक किमानच्या तुलनेत षड्बल (रूप; रेषा किमान दाखवते)</translation>
    </message>
    <message>
        <source>Shadbala picture</source>
        <translation>षड्बल चित्र</translation>
    </message>
    <message>
        <source>rupas</source>
        <translation>रूप</translation>
    </message>
    <message>
        <source>Shadbala sub-parts</source>
        <translation>षड्बल उपभाग</translation>
    </message>
    <message>
        <source>Part (virupas)</source>
        <translation>भाग (विरूप)</translation>
    </message>
    <message>
        <source>Ishta and Kashta phala (virupas)</source>
        <translation>इष्ट आणि कष्ट फळ (विरूप)</translation>
    </message>
    <message>
        <source>Ishta and Kashta</source>
        <translation>इष्ट आणि कष्ट</translation>
    </message>
    <message>
        <source>Bhava Bala of the twelve houses (rupas)</source>
        <translation>बारा भावांचे भाव बल (रूप)</translation>
    </message>
    <message>
        <source>Bhava Bala picture</source>
        <translation>भाव बल चित्र</translation>
    </message>
    <message>
        <source>Bhava Bala</source>
        <translation>भाव बल</translation>
    </message>
    <message>
        <source>House</source>
        <translation>भाव</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>राशी</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>स्वामी</translation>
    </message>
    <message>
        <source>Bhavadhipati</source>
        <translation>भावाधिपती</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>दिग्</translation>
    </message>
    <message>
        <source>Drishti</source>
        <translation>दृष्टी</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>एकूण</translation>
    </message>
    <message>
        <source>Ashtakavarga reduced</source>
        <translation>शोधित अष्टकवर्ग</translation>
    </message>
    <message>
        <source>Ashtakavarga reductions</source>
        <translation>अष्टकवर्ग शोधन</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>तक्ता</translation>
    </message>
    <message>
        <source>Pindas</source>
        <translation>पिंड</translation>
    </message>
    <message>
        <source>Pinda</source>
        <translation>पिंड</translation>
    </message>
    <message>
        <source>Upagrahas</source>
        <translation>उपग्रह</translation>
    </message>
    <message>
        <source>Upagraha</source>
        <translation>उपग्रह</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>रेखांश</translation>
    </message>
    <message>
        <source>Rules followed</source>
        <translation>पाळलेले नियम</translation>
    </message>
    <message>
        <source>&amp;Print strengths...</source>
        <translation>बल छापा (&amp;P)...</translation>
    </message>
    <message>
        <source>Print strengths</source>
        <translation>बल छापा</translation>
    </message>
</context>
<context>
    <name>SunriseLines</name>
    <message>
        <source>Sunrise %1, sunset %2 (upper limb, standard refraction)</source>
        <translation>सूर्योदय %1, सूर्यास्त %2 (वरची कडा, प्रमाण अपवर्तन)</translation>
    </message>
    <message>
        <source>No sunrise: %1</source>
        <translation>सूर्योदय नाही: %1</translation>
    </message>
    <message>
        <source>Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise</source>
        <translation>वार %1, %2 ची होरा, %3 जन्म, सूर्योदयापासून %4 घटी</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिवस</translation>
    </message>
    <message>
        <source>night</source>
        <translation>रात्र</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>birth %1</source>
        <translation>जन्म %1</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>घटक</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>जवळचा बदल</translation>
    </message>
    <message>
        <source>  FRAGILE</source>
        <translation>  अस्थिर</translation>
    </message>
</context>
<context>
    <name>TransitsPart</name>
    <message>
        <source>Transits for:</source>
        <translation>गोचर:</translation>
    </message>
    <message>
        <source>zone -5.0</source>
        <translation>विभाग -5.0</translation>
    </message>
    <message>
        <source>« Year</source>
        <translation>« वर्ष</translation>
    </message>
    <message>
        <source>A year back</source>
        <translation>एक वर्ष मागे</translation>
    </message>
    <message>
        <source>« Month</source>
        <translation>« महिना</translation>
    </message>
    <message>
        <source>A month back</source>
        <translation>एक महिना मागे</translation>
    </message>
    <message>
        <source>« Day</source>
        <translation>« दिवस</translation>
    </message>
    <message>
        <source>A day back</source>
        <translation>एक दिवस मागे</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>आता</translation>
    </message>
    <message>
        <source>Transits now</source>
        <translation>आताचे गोचर</translation>
    </message>
    <message>
        <source>Day »</source>
        <translation>दिवस »</translation>
    </message>
    <message>
        <source>A day forward</source>
        <translation>एक दिवस पुढे</translation>
    </message>
    <message>
        <source>Month »</source>
        <translation>महिना »</translation>
    </message>
    <message>
        <source>A month forward</source>
        <translation>एक महिना पुढे</translation>
    </message>
    <message>
        <source>Year »</source>
        <translation>वर्ष »</translation>
    </message>
    <message>
        <source>A year forward</source>
        <translation>एक वर्ष पुढे</translation>
    </message>
    <message>
        <source>Transit date</source>
        <translation>गोचर दिनांक</translation>
    </message>
    <message>
        <source>Date of the transit chart, on the clock of zone -5.0</source>
        <translation>गोचर कुंडलीचा दिनांक, विभाग -5.0 च्या घड्याळानुसार</translation>
    </message>
    <message>
        <source>Transit time</source>
        <translation>गोचर वेळ</translation>
    </message>
    <message>
        <source>Time of the transit chart, on the clock of zone -5.0</source>
        <translation>गोचर कुंडलीची वेळ, विभाग -5.0 च्या घड्याळानुसार</translation>
    </message>
    <message>
        <source>Running dasa</source>
        <translation>चालू दशा</translation>
    </message>
    <message>
        <source>Sade sati</source>
        <translation>साडेसाती</translation>
    </message>
    <message>
        <source>Transiting planets</source>
        <translation>गोचर ग्रह</translation>
    </message>
    <message>
        <source>Sign, houses from the natal Lagna and Moon, and natal Ashtakavarga bindus of each transiting planet</source>
        <translation>प्रत्येक गोचर ग्रहाची राशी, जन्म लग्न आणि चंद्रापासून भाव, आणि जन्म अष्टकवर्ग बिंदू</translation>
    </message>
    <message>
        <source>Running dasa: the charts are not calculated</source>
        <translation>चालू दशा: कुंडल्या गणल्या नाहीत</translation>
    </message>
</context>
<context>
    <name>VargasPage</name>
    <message>
        <source>Middle</source>
        <translation>मध्य</translation>
    </message>
    <message>
        <source>Cusp</source>
        <translation>भाव संधी</translation>
    </message>
    <message>
        <source>KP: cusps and significators, %1 houses.</source>
        <translation>केपी: भाव संधी आणि कारक, %1 भाव.</translation>
    </message>
    <message>
        <source>Each cell is the sign in that division: + exalted (green), - debilitated (red), * own sign (blue). Vimsopaka: the strength over the sixteen divisions, out of 20.</source>
        <translation>प्रत्येक कप्पा त्या वर्गातील राशी: + उच्च (हिरवा), - नीच (लाल), * स्वराशी (निळा). विंशोपक: सोळा वर्गांवरील बल, 20 पैकी.</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Vimsopaka</source>
        <translation>विंशोपक</translation>
    </message>
    <message>
        <source>Varga table</source>
        <translation>वर्ग तक्ता</translation>
    </message>
    <message>
        <source>KP house system</source>
        <translation>केपी भाव पद्धत</translation>
    </message>
    <message>
        <source>KP cusps</source>
        <translation>केपी भाव संधी</translation>
    </message>
    <message>
        <source>House</source>
        <translation>भाव</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>राशी स्वामी</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>नक्षत्र स्वामी</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>उप स्वामी</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>उप-उप स्वामी</translation>
    </message>
    <message>
        <source>Begins</source>
        <translation>सुरुवात</translation>
    </message>
    <message>
        <source>Significators</source>
        <translation>कारक</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>स्तर 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>स्तर 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>स्तर 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>स्तर 4</translation>
    </message>
    <message>
        <source>Level 1 the planets in the star of an occupant, 2 the occupants, 3 the planets in the star of the house&apos;s lord, 4 that lord</source>
        <translation>स्तर 1 स्थित ग्रहाच्या नक्षत्रातील ग्रह, 2 स्थित ग्रह, 3 भाव स्वामीच्या नक्षत्रातील ग्रह, 4 तो स्वामी</translation>
    </message>
</context>
<context>
    <name>YogasPage</name>
    <message>
        <source>Print Yogas</source>
        <translation>योग छापा</translation>
    </message>
    <message>
        <source>Pancha Mahapurusha yogas</source>
        <translation>पंच महापुरुष योग</translation>
    </message>
    <message>
        <source>Raja yogas</source>
        <translation>राजयोग</translation>
    </message>
    <message>
        <source>Dhana yogas</source>
        <translation>धनयोग</translation>
    </message>
    <message>
        <source>Lunar yogas</source>
        <translation>चंद्रयोग</translation>
    </message>
    <message>
        <source>Solar yogas</source>
        <translation>सूर्ययोग</translation>
    </message>
    <message>
        <source>Nabhasa yogas</source>
        <translation>नाभस योग</translation>
    </message>
    <message>
        <source>Exchange (Parivartana) yogas</source>
        <translation>परिवर्तन योग</translation>
    </message>
    <message>
        <source>Viparita Raja yogas</source>
        <translation>विपरीत राजयोग</translation>
    </message>
    <message>
        <source>Neecha Bhanga Raja yogas</source>
        <translation>नीचभंग राजयोग</translation>
    </message>
    <message>
        <source>Daridra yogas</source>
        <translation>दरिद्र योग</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>दोष</translation>
    </message>
    <message>
        <source>Other yogas</source>
        <translation>इतर योग</translation>
    </message>
    <message>
        <source>Also called:</source>
        <translation>अन्य नाव:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>अट:</translation>
    </message>
    <message>
        <source>Bodies:</source>
        <translation>ग्रह:</translation>
    </message>
    <message>
        <source>Houses:</source>
        <translation>भाव:</translation>
    </message>
    <message>
        <source>Cancellation:</source>
        <translation>भंग:</translation>
    </message>
    <message>
        <source>none applies</source>
        <translation>काहीही लागू नाही</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>फळ:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>स्रोत:</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Yogas found</source>
        <translation>आढळलेले योग</translation>
    </message>
    <message>
        <source>Filter: name, group, body or source</source>
        <translation>गाळणी: नाव, गट, ग्रह किंवा स्रोत</translation>
    </message>
    <message>
        <source>Filter yogas</source>
        <translation>योग गाळा</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>गाळणी (&amp;F):</translation>
    </message>
    <message>
        <source>Yogas present</source>
        <translation>असलेले योग</translation>
    </message>
    <message>
        <source>Grouped; choosing an entry marks its bodies in the natal chart</source>
        <translation>गटवार; एखादी नोंद निवडल्यास तिचे ग्रह जन्म कुंडलीत खूण होतात</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>योग</translation>
    </message>
    <message>
        <source>Bodies</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>भाव</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>रद्द</translation>
    </message>
    <message>
        <source>Chosen yoga</source>
        <translation>निवडलेला योग</translation>
    </message>
    <message>
        <source>Natal chart, the chosen yoga&apos;s bodies in brackets</source>
        <translation>जन्म कुंडली, निवडलेल्या योगाचे ग्रह कंसात</translation>
    </message>
    <message>
        <source>&amp;Print list</source>
        <translation>यादी छापा (&amp;P)</translation>
    </message>
    <message>
        <source>Print the yogas shown</source>
        <translation>दाखवलेले योग छापा</translation>
    </message>
    <message>
        <source>No calculated chart.</source>
        <translation>गणना केलेली कुंडली नाही.</translation>
    </message>
    <message>
        <source>%1 of the %2 catalogue entries are present.</source>
        <translation>यादीतील %2 पैकी %1 आहेत.</translation>
    </message>
    <message>
        <source>%1 rule(s) could not be read and were skipped: %2</source>
        <translation>%1 नियम वाचता आले नाहीत, वगळले: %2</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>योग</translation>
    </message>
</context>
<context>
    <name>orvano::app::AddressAtlas</name>
    <message>
        <source>%1: not in this system&apos;s time-zone database</source>
        <translation>%1: या प्रणालीच्या वेळ विभाग डेटाबेसमध्ये नाही</translation>
    </message>
    <message>
        <source>No zone followed: check the zone boxes</source>
        <translation>विभाग नाही: विभाग चौकटी तपासा</translation>
    </message>
</context>
<context>
    <name>orvano::app::AnnualPage</name>
    <message>
        <source>Completed &amp;years:</source>
        <translation>पूर्ण वर्षे (&amp;Y):</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>महिना %1</translation>
    </message>
    <message>
        <source>Tithi Pravesha</source>
        <translation>तिथी प्रवेश</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>अहवाल छापा (&amp;P)...</translation>
    </message>
    <message>
        <source>Office or strength</source>
        <translation>पद किंवा बल</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>एकूण</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>भाग</translation>
    </message>
    <message>
        <source>Saham</source>
        <translation>सहम</translation>
    </message>
    <message>
        <source>Sign and degree</source>
        <translation>राशी आणि अंश</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>रेखांश</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>योग</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Dasa</source>
        <translation>दशा</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>काळ</translation>
    </message>
    <message>
        <source>Sub-period</source>
        <translation>उप काळ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>सुरुवात</translation>
    </message>
    <message>
        <source>End</source>
        <translation>शेवट</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>दिवस</translation>
    </message>
    <message>
        <source>Lords and strengths</source>
        <translation>स्वामी आणि बल</translation>
    </message>
    <message>
        <source>Sahams</source>
        <translation>सहम</translation>
    </message>
    <message>
        <source>Tajaka yogas</source>
        <translation>ताजिक योग</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>दशा</translation>
    </message>
    <message>
        <source>Completed years</source>
        <translation>पूर्ण वर्षे</translation>
    </message>
    <message>
        <source>The chart of the year that begins at this return of the Sun</source>
        <translation>सूर्याच्या या पुनरागमनाने सुरू होणाऱ्या वर्षाची कुंडली</translation>
    </message>
    <message>
        <source>Chart of the year</source>
        <translation>वर्षाची कुंडली</translation>
    </message>
    <message>
        <source>The year, one of its months or the Tithi Pravesha</source>
        <translation>वर्ष, त्याचा एखादा महिना किंवा तिथी प्रवेश</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>अहवाल छापा</translation>
    </message>
    <message>
        <source>Moment of the chart</source>
        <translation>कुंडलीचा क्षण</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>जन्म कुंडली</translation>
    </message>
    <message>
        <source>Annual chart</source>
        <translation>वर्ष कुंडली</translation>
    </message>
    <message>
        <source>Muntha and lord of the year</source>
        <translation>मुंथा आणि वर्षेश</translation>
    </message>
    <message>
        <source>Tables of the year</source>
        <translation>वर्षाचे तक्ते</translation>
    </message>
    <message>
        <source>Office-bearers and Pancha-vargeeya bala</source>
        <translation>पदाधिकारी आणि पंचवर्गीय बल</translation>
    </message>
    <message>
        <source>Mudda, Patyayini and Narayana dasas</source>
        <translation>मुद्दा, पात्यायिनी आणि नारायण दशा</translation>
    </message>
    <message>
        <source>No annual chart: %1</source>
        <translation>वर्ष कुंडली नाही: %1</translation>
    </message>
    <message>
        <source>Year %1 begins %2 (birth clock, the Sun at %3); this chart: %4, a %5 chart</source>
        <translation>वर्ष %1 सुरू %2 (जन्माचे घड्याळ, सूर्य %3 वर); ही कुंडली: %4, %5 कुंडली</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिवस</translation>
    </message>
    <message>
        <source>night</source>
        <translation>रात्र</translation>
    </message>
    <message>
        <source>Muntha in %1 (house %2 of the annual chart), its lord %3; lord of the year %4</source>
        <translation>मुंथा %1 मध्ये (वर्ष कुंडलीचा भाव %2), तिचा स्वामी %3; वर्षेश %4</translation>
    </message>
    <message>
        <source>Mudda</source>
        <translation>मुद्दा</translation>
    </message>
    <message>
        <source>Patyayini</source>
        <translation>पात्यायिनी</translation>
    </message>
    <message>
        <source>Narayana</source>
        <translation>नारायण</translation>
    </message>
    <message>
        <source>Annual chart (Tajaka)</source>
        <translation>वर्ष कुंडली (ताजिक)</translation>
    </message>
    <message>
        <source>Print the annual report</source>
        <translation>वार्षिक अहवाल छापा</translation>
    </message>
</context>
<context>
    <name>orvano::app::ChartContextMenu</name>
    <message>
        <source>Save image as...</source>
        <translation>चित्र असे जतन करा...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>प्रत</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>छापा...</translation>
    </message>
    <message>
        <source>Print Chart Sheet...</source>
        <translation>कुंडली पत्रक छापा...</translation>
    </message>
    <message>
        <source>Please name a .png, .svg or .pdf file.</source>
        <translation>कृपया .png, .svg किंवा .pdf फाइलचे नाव द्या.</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>कुंडली छापा</translation>
    </message>
</context>
<context>
    <name>orvano::app::DasasPart</name>
    <message>
        <source>Maha dasa</source>
        <translation>महादशा</translation>
    </message>
    <message>
        <source>Antar dasa</source>
        <translation>अंतर्दशा</translation>
    </message>
    <message>
        <source>Pratyantar dasa</source>
        <translation>प्रत्यंतर दशा</translation>
    </message>
    <message>
        <source>Sookshma dasa</source>
        <translation>सूक्ष्म दशा</translation>
    </message>
    <message>
        <source>Prana dasa</source>
        <translation>प्राण दशा</translation>
    </message>
    <message>
        <source>Dasa &amp;system:</source>
        <translation>दशा पद्धत (&amp;S):</translation>
    </message>
    <message>
        <source>Dasa system</source>
        <translation>दशा पद्धत</translation>
    </message>
    <message>
        <source>The systems that apply to this chart are marked &quot;applies&quot;</source>
        <translation>या कुंडलीला लागू पद्धती &quot;लागू&quot; म्हणून खूण केल्या आहेत</translation>
    </message>
    <message>
        <source>&amp;Year length:</source>
        <translation>वर्षाची लांबी (&amp;Y):</translation>
    </message>
    <message>
        <source>Julian year, 365.25 days</source>
        <translation>ज्युलियन वर्ष, 365.25 दिवस</translation>
    </message>
    <message>
        <source>Sidereal year, 365.256364 days</source>
        <translation>नाक्षत्र वर्ष, 365.256364 दिवस</translation>
    </message>
    <message>
        <source>Savana year, 360 days</source>
        <translation>सावन वर्ष, 360 दिवस</translation>
    </message>
    <message>
        <source>Year length</source>
        <translation>वर्षाची लांबी</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>छापा (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the dasas</source>
        <translation>दशा छापा</translation>
    </message>
    <message>
        <source>Whether the system applies</source>
        <translation>पद्धत लागू होते का</translation>
    </message>
    <message>
        <source>Timeline of the maha dasas</source>
        <translation>महादशांची कालरेषा</translation>
    </message>
    <message>
        <source>Running periods</source>
        <translation>चालू काळ</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>स्वामी</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>सुरुवात</translation>
    </message>
    <message>
        <source>End</source>
        <translation>शेवट</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>सुरुवातीचे वय</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>दशा काळ</translation>
    </message>
    <message>
        <source>Maha dasas; open a row for its periods, down to the prana dasas</source>
        <translation>महादशा; प्राण दशेपर्यंतच्या काळांसाठी ओळ उघडा</translation>
    </message>
    <message>
        <source>Jaimini</source>
        <translation>जैमिनी</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मूल्य</translation>
    </message>
    <message>
        <source>Jaimini tables</source>
        <translation>जैमिनी तक्ते</translation>
    </message>
    <message>
        <source> — applies</source>
        <translation> — लागू</translation>
    </message>
    <message>
        <source>. Rules: %1.</source>
        <translation>. नियम: %1.</translation>
    </message>
    <message>
        <source>Running periods: no moment chosen</source>
        <translation>चालू काळ: क्षण निवडलेला नाही</translation>
    </message>
    <message>
        <source>Running at %1 (the Charts page&apos;s transit moment, on the birth&apos;s clock): %2</source>
        <translation>%1 ला चालू (कुंडली पानाचा गोचर क्षण, जन्माच्या घड्याळानुसार): %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>Chara karakas (eight, BPHS ch. 32)</source>
        <translation>चर कारक (आठ, BPHS अ. 32)</translation>
    </message>
    <message>
        <source>Arudha padas (BPHS ch. 29)</source>
        <translation>आरूढ पदे (BPHS अ. 29)</translation>
    </message>
    <message>
        <source>Arudha lagna (A1)</source>
        <translation>आरूढ लग्न (A1)</translation>
    </message>
    <message>
        <source>Upapada (A12)</source>
        <translation>उपपद (A12)</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>A%1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2 साठी %1</translation>
    </message>
    <message>
        <source>Special lagnas (BPHS ch. 5)</source>
        <translation>विशेष लग्ने (BPHS अ. 5)</translation>
    </message>
    <message>
        <source>Bhava lagna</source>
        <translation>भाव लग्न</translation>
    </message>
    <message>
        <source>Hora lagna</source>
        <translation>होरा लग्न</translation>
    </message>
    <message>
        <source>Ghati lagna</source>
        <translation>घटी लग्न</translation>
    </message>
    <message>
        <source>Varnada lagna</source>
        <translation>वर्णद लग्न</translation>
    </message>
    <message>
        <source>None</source>
        <translation>काहीही नाही</translation>
    </message>
    <message>
        <source>no sunrise in the day and a half before the birth</source>
        <translation>जन्मापूर्वीच्या दीड दिवसात सूर्योदय नाही</translation>
    </message>
    <message>
        <source>Argala on the lagna (BPHS ch. 31)</source>
        <translation>लग्नावर अर्गला (BPHS अ. 31)</translation>
    </message>
    <message>
        <source>House %1 against %2</source>
        <translation>भाव %1 विरुद्ध %2</translation>
    </message>
    <message>
        <source>%1 planets against %2: %3</source>
        <translation>%1 ग्रह विरुद्ध %2: %3</translation>
    </message>
    <message>
        <source>prevails</source>
        <translation>प्रबळ</translation>
    </message>
    <message>
        <source>obstructed or none</source>
        <translation>अडथळा किंवा नाही</translation>
    </message>
</context>
<context>
    <name>orvano::app::PageTabs</name>
    <message>
        <source>Pages</source>
        <translation>पाने</translation>
    </message>
    <message>
        <source>Page %1 of %2; Ctrl+Tab or Ctrl+Page Down and Ctrl+Shift+Tab or Ctrl+Page Up change the page</source>
        <translation>पान %1 / %2; Ctrl+Tab किंवा Ctrl+Page Down आणि Ctrl+Shift+Tab किंवा Ctrl+Page Up पान बदलतात</translation>
    </message>
</context>
<context>
    <name>orvano::app::TFormOrvano</name>
    <message>
        <source>Orvano Windows Desktop</source>
        <translation>ओर्वानो डेस्कटॉप</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the bride (A) is the chart calculated there.</source>
        <translation>आधी माहिती पानावर GO दाबा: वधू (अ) ही तेथे गणना केलेली कुंडली.</translation>
    </message>
    <message>
        <source>The groom&apos;s chart cannot be calculated for this birth data.</source>
        <translation>या जन्म माहितीसाठी वराची कुंडली गणता येत नाही.</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>जन्म फाइल्सचे फोल्डर उघडा</translation>
    </message>
    <message>
        <source>Open a list of charts</source>
        <translation>कुंडल्यांची यादी उघडा</translation>
    </message>
    <message>
        <source>Birth files (*.csv *.orv *.jhd);;All Files (*)</source>
        <translation>जन्म फाइल्स (*.csv *.orv *.jhd);;सर्व फाइल्स (*)</translation>
    </message>
</context>
</TS>
