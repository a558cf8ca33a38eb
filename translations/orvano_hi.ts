<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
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
        <translation>नई भाषा अगली बार शुरू करने पर लागू होगी।</translation>
    </message>
    <message>
        <source>Orvano logo</source>
        <translation>ओर्वानो चिह्न</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>अस्वीकरण और सर्वाधिकार सूचना</translation>
    </message>
    <message>
        <source>The help page is in English for now.</source>
        <translation>सहायता पृष्ठ अभी केवल अंग्रेज़ी में है।</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>Birth data</source>
        <translation>जन्म विवरण</translation>
    </message>
    <message>
        <source>Places and zones</source>
        <translation>स्थान और समय क्षेत्र</translation>
    </message>
    <message>
        <source>Charts and printing</source>
        <translation>कुण्डली और मुद्रण</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Release 1.0 Aug 2012</source>
        <translation>संस्करण 1.0, 2012</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>अस्वीकरण और सर्वाधिकार सूचना</translation>
    </message>
    <message>
        <source>This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.</source>
        <translation>ओर्वानो का यह संस्करण लिनक्स डेस्कटॉप प्रोग्राम है। यह Qt 6 के साथ Debian 12 और समान प्रणालियों पर, X11 या Wayland में, हल्की और गहरी रंग योजनाओं में चलता है।</translation>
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
        <translation>विवरण पृष्ठ की कुण्डली: %1, क्षेत्र %2, अक्षांश %3, देशांतर %4। %5</translation>
    </message>
    <message>
        <source>Mapped with the Classic ephemeris, as the natal chart.</source>
        <translation>पारंपरिक गणना से मानचित्रित, जन्म कुण्डली की तरह।</translation>
    </message>
    <message>
        <source>%1 (%2 undefined here)</source>
        <translation>%1 (%2 यहाँ अपरिभाषित)</translation>
    </message>
    <message>
        <source>Chart of the Data page: none yet</source>
        <translation>विवरण पृष्ठ की कुण्डली: अभी कोई नहीं</translation>
    </message>
    <message>
        <source>Mapped chart</source>
        <translation>मानचित्रित कुण्डली</translation>
    </message>
    <message>
        <source>Window: ±</source>
        <translation>अवधि: ±</translation>
    </message>
    <message>
        <source> h</source>
        <translation> घं</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>मानचित्र</translation>
    </message>
    <message>
        <source>Window in hours</source>
        <translation>घंटों में अवधि</translation>
    </message>
    <message>
        <source>Hours either side of the birth time, 1 to 24</source>
        <translation>जन्म समय के दोनों ओर घंटे, 1 से 24</translation>
    </message>
    <message>
        <source>Map the birth time</source>
        <translation>जन्म समय का मानचित्र बनाएँ</translation>
    </message>
    <message>
        <source>Map status</source>
        <translation>मानचित्र स्थिति</translation>
    </message>
    <message>
        <source>Birth-time timeline</source>
        <translation>जन्म समय समयरेखा</translation>
    </message>
    <message>
        <source>No chart yet: press GO on the Data page.</source>
        <translation>अभी कोई कुण्डली नहीं: विवरण पृष्ठ पर GO दबाएँ।</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>गणना हो रही है...</translation>
    </message>
    <message>
        <source>The map cannot be calculated for this birth data.</source>
        <translation>इस जन्म विवरण से मानचित्र की गणना नहीं हो सकती।</translation>
    </message>
    <message>
        <source>, fragile</source>
        <translation>, अस्थिर</translation>
    </message>
    <message>
        <source>±%1 mapped in %2 ms (%3 calculations); %4 fragile (a change within 5 min); KP cusps: %5</source>
        <translation>±%1 %2 ms में मानचित्रित (%3 गणनाएँ); %4 अस्थिर (5 मिनट में परिवर्तन); केपी भाव संधि: %5</translation>
    </message>
    <message>
        <source>Mapped with the Precise ephemeris, as the natal chart.</source>
        <translation>जन्म कुंडली की तरह सूक्ष्म गणना से मानचित्रित।</translation>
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
        <translation>, वृक्ष राशि </translation>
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
        <translation>वृक्ष राशि</translation>
    </message>
</context>
<context>
    <name>CelticTree</name>
    <message>
        <source>There is no date %1-%2-%3.</source>
        <translation>तिथि %1-%2-%3 नहीं है।</translation>
    </message>
    <message>
        <source>Tree Sign - </source>
        <translation>वृक्ष राशि - </translation>
    </message>
    <message>
        <source>Symbol is - </source>
        <translation>प्रतीक - </translation>
    </message>
    <message>
        <source>Tree Reading - </source>
        <translation>वृक्ष फल - </translation>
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
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>the PNG file could not be saved</source>
        <translation>PNG फ़ाइल सहेजी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिखा नहीं जा सकता: %2</translation>
    </message>
</context>
<context>
    <name>ChartListPage</name>
    <message>
        <source>Open &amp;folder...</source>
        <translation>फ़ोल्डर खोलें (&amp;F)...</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>जन्म फ़ाइलों का फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Open &amp;list file...</source>
        <translation>सूची फ़ाइल खोलें (&amp;L)...</translation>
    </message>
    <message>
        <source>Open a CSV file of many charts</source>
        <translation>अनेक कुण्डलियों की CSV फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Search by name, date or place</source>
        <translation>नाम, तिथि या स्थान से खोजें</translation>
    </message>
    <message>
        <source>Search the charts</source>
        <translation>कुण्डलियाँ खोजें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>तिथि</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>कुण्डली</translation>
    </message>
    <message>
        <source>Click a chart, or press Return on it, to open it on the Data page</source>
        <translation>विवरण पृष्ठ पर खोलने के लिए कुण्डली पर क्लिक करें या Return दबाएँ</translation>
    </message>
    <message>
        <source>Open a folder of birth files (.orv, .jhd, .csv) or a CSV file of charts.</source>
        <translation>जन्म फ़ाइलों (.orv, .jhd, .csv) का फ़ोल्डर या कुण्डलियों की CSV फ़ाइल खोलें।</translation>
    </message>
    <message numerus="yes">
        <source>%n chart(s) from %1.</source>
        <translation>
            <numerusform>%1 से %n कुण्डली।</numerusform>
            <numerusform>%1 से %n कुण्डलियाँ।</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation>केवल पहले %1 सूचीबद्ध हैं।</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read:</source>
        <translation>
            <numerusform>%n पढ़ी नहीं जा सकी:</numerusform>
            <numerusform>%n पढ़ी नहीं जा सकीं:</numerusform>
        </translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>और %1 अन्य।</translation>
    </message>
</context>
<context>
    <name>ChartSheetBirthData</name>
    <message>
        <source>Place: </source>
        <translation>स्थान: </translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>अक्षांश: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>देशांतर: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>तिथि: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>समय: </translation>
    </message>
    <message>
        <source>Zone: </source>
        <translation>क्षेत्र: </translation>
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
        <translation>जन्म कुण्डली</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>वर्ग कुण्डली</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>ब्योरा</translation>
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
        <translation>भाव कुण्डली, %1 भाव</translation>
    </message>
</context>
<context>
    <name>ChartsPage</name>
    <message>
        <source>Precise ephemeris (VSOP87 and ERFA), %1 node</source>
        <translation>सूक्ष्म गणना (VSOP87 और ERFA), %1 राहु</translation>
    </message>
    <message>
        <source>Natal Chart</source>
        <translation>जन्म कुण्डली</translation>
    </message>
    <message>
        <source>Transit Chart</source>
        <translation>गोचर कुण्डली</translation>
    </message>
    <message>
        <source>Chart titles</source>
        <translation>कुण्डली शीर्षक</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>जन्म कुण्डली</translation>
    </message>
    <message>
        <source>Transit chart</source>
        <translation>गोचर कुण्डली</translation>
    </message>
    <message>
        <source>Divisional chart</source>
        <translation>वर्ग कुण्डली</translation>
    </message>
    <message>
        <source>Ephemeris of the natal chart</source>
        <translation>जन्म कुण्डली की गणना पद्धति</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>शेष दशा</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>दशा काल</translation>
    </message>
    <message>
        <source>Maha dasa, antar dasa and the date each period ends</source>
        <translation>महादशा, अन्तर्दशा और प्रत्येक काल की समाप्ति तिथि</translation>
    </message>
    <message>
        <source>Ashtak Varga Chart</source>
        <translation>अष्टकवर्ग</translation>
    </message>
    <message>
        <source>Points of each graha in the twelve signs, Aries first, and the total</source>
        <translation>बारह राशियों में प्रत्येक ग्रह के अंक, मेष से आरंभ, और कुल</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>वर्ग कुण्डली</translation>
    </message>
    <message>
        <source>; Pluto approximate outside %1</source>
        <translation>; %1 के बाहर प्लूटो अनुमानित</translation>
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
        <translation>बी.वी. रमण</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>लाहिड़ी (संशोधित)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>कृष्णमूर्ति</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>मानक अयनांश</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>अयनांश</translation>
    </message>
    <message>
        <source>No body&apos;s derived value differs.</source>
        <translation>किसी ग्रह का व्युत्पन्न मान भिन्न नहीं।</translation>
    </message>
    <message>
        <source>%1 derived values differ (marked, in the table under the longitudes); the dasa balance %2; %3 of %4 maha dasa ends differ (marked). In all %5 values and dasa rows differ, the antar dasa rows included, which are not listed.</source>
        <translation>%1 व्युत्पन्न मान भिन्न हैं (देशांतर के नीचे की सारणी में चिह्नित); शेष दशा %2; %4 में से %3 महादशा समाप्तियाँ भिन्न हैं (चिह्नित)। कुल %5 मान और दशा पंक्तियाँ भिन्न हैं, अन्तर्दशा पंक्तियों सहित, जो सूचीबद्ध नहीं हैं।</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>भिन्न है</translation>
    </message>
    <message>
        <source>is the same</source>
        <translation>समान है</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>तुलना</translation>
    </message>
    <message>
        <source>Press GO on the Data page to compare its chart under the Classic and the Precise ephemeris.</source>
        <translation>पारंपरिक और सूक्ष्म गणना में कुण्डली की तुलना के लिए विवरण पृष्ठ पर GO दबाएँ।</translation>
    </message>
    <message>
        <source>Longitudes</source>
        <translation>देशांतर</translation>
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
        <translation>अंतर (&quot;)</translation>
    </message>
    <message>
        <source>The ayanamsa and each body&apos;s sidereal longitude, Precise minus Classic in arc seconds</source>
        <translation>अयनांश और प्रत्येक ग्रह का निरयन भोगांश, सूक्ष्म घटा पारंपरिक, चाप सेकंड में</translation>
    </message>
    <message>
        <source>Derived values that differ</source>
        <translation>भिन्न व्युत्पन्न मान</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>शेष दशा</translation>
    </message>
    <message>
        <source>Maha dasa ends</source>
        <translation>महादशा समाप्ति</translation>
    </message>
    <message>
        <source>Maha Classic</source>
        <translation>महा पारंपरिक</translation>
    </message>
    <message>
        <source>Ends Classic</source>
        <translation>समाप्ति पारंपरिक</translation>
    </message>
    <message>
        <source>Maha Precise</source>
        <translation>महा सूक्ष्म</translation>
    </message>
    <message>
        <source>Ends Precise</source>
        <translation>समाप्ति सूक्ष्म</translation>
    </message>
    <message>
        <source>Shift (days)</source>
        <translation>अंतर (दिन)</translation>
    </message>
    <message>
        <source>Rows marked with a star differ</source>
        <translation>तारांकित पंक्तियाँ भिन्न हैं</translation>
    </message>
    <message>
        <source>The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, Lahiri Corrected, Krishnamurthy or None on the Data page to compare.</source>
        <translation>सूक्ष्म गणना में मानक अयनांश नहीं है: तुलना के लिए विवरण पृष्ठ पर बी.वी. रमण, लाहिड़ी (संशोधित), कृष्णमूर्ति या कोई नहीं चुनें।</translation>
    </message>
    <message>
        <source>The Precise ephemeris cannot calculate this chart: %1.</source>
        <translation>सूक्ष्म गणना यह कुण्डली नहीं बना सकती: %1।</translation>
    </message>
    <message>
        <source>Classic against Precise ephemeris, ayanamsa %1, %2 node: %3</source>
        <translation>पारंपरिक बनाम सूक्ष्म गणना, अयनांश %1, %2 राहु: %3</translation>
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
        <translation>अभी की कुण्डली - </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>पता</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Latitude Longitude</source>
        <translation>अक्षांश देशांतर</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>माह</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>घंटा</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>Date / Birth</source>
        <translation>जन्म तिथि</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <source>Hour Correction</source>
        <translation>घंटा संशोधन</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>अयनांश</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>मानक अयनांश</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>बी.वी. रमण</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>लाहिड़ी (संशोधित)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>कृष्णमूर्ति</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Check here to agree to the disclaimer</source>
        <translation>अस्वीकरण से सहमति के लिए यहाँ चिह्न लगाएँ</translation>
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
        <translation>खोलें...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>सहेजें...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Orvano banner</source>
        <translation>ओर्वानो पट्टिका</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>सज्जा चित्र</translation>
    </message>
    <message>
        <source>Chart of now</source>
        <translation>अभी की कुण्डली</translation>
    </message>
    <message>
        <source>Looks up the latitude, longitude and time zone of the address</source>
        <translation>पते का अक्षांश, देशांतर और समय क्षेत्र खोजता है</translation>
    </message>
    <message>
        <source>Ayanamsa of the natal chart; arrow keys choose</source>
        <translation>जन्म कुण्डली का अयनांश; तीर कुंजियों से चुनें</translation>
    </message>
    <message>
        <source>GO can be pressed once this box is ticked</source>
        <translation>यह खाना चिह्नित होने पर GO दबाया जा सकता है</translation>
    </message>
    <message>
        <source>Shows the disclaimer on the About Orvano page</source>
        <translation>ओर्वानो के बारे में पृष्ठ पर अस्वीकरण दिखाता है</translation>
    </message>
    <message>
        <source>Checks the birth data, calculates the charts and opens the Charts page</source>
        <translation>जन्म विवरण जाँचता है, कुण्डलियों की गणना करता है और कुण्डली पृष्ठ खोलता है</translation>
    </message>
    <message>
        <source>Opens a birth-data file</source>
        <translation>जन्म विवरण फ़ाइल खोलता है</translation>
    </message>
    <message>
        <source>Saves the birth data to a file</source>
        <translation>जन्म विवरण फ़ाइल में सहेजता है</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>सहायता पृष्ठ खोलता है</translation>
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
        <translation>राशि स्वामी</translation>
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
        <translation>कुण्डली विवरण</translation>
    </message>
    <message>
        <source>Planet details</source>
        <translation>ग्रह विवरण</translation>
    </message>
    <message>
        <source>KP lords</source>
        <translation>केपी स्वामी</translation>
    </message>
    <message>
        <source>The sign, star, sub and sub-sub lord of the Lagna and of each body</source>
        <translation>लग्न और प्रत्येक ग्रह के राशि, नक्षत्र, उप और उप-उप स्वामी</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>Please check the latitude, longitude, date, timezone values. Apparently what you entered is not numeric.</source>
        <translation>कृपया अक्षांश, देशांतर, तिथि, समय क्षेत्र जाँचें। लगता है आपने जो लिखा वह संख्या नहीं है।</translation>
    </message>
    <message>
        <source>Please check the year value. Range is 1850-2100. </source>
        <translation>कृपया वर्ष जाँचें। सीमा 1850-2100 है। </translation>
    </message>
    <message>
        <source>Please check the month value. Range is 1-12. </source>
        <translation>कृपया माह जाँचें। सीमा 1-12 है। </translation>
    </message>
    <message>
        <source>Please check the day value. Range is 1-[28..31]. </source>
        <translation>कृपया दिन जाँचें। सीमा 1-[28..31] है। </translation>
    </message>
    <message>
        <source>Please check the hour value. Range is 0-24. </source>
        <translation>कृपया घंटा जाँचें। सीमा 0-24 है। </translation>
    </message>
    <message>
        <source>Please check the minute value. Range is 0-59. </source>
        <translation>कृपया मिनट जाँचें। सीमा 0-59 है। </translation>
    </message>
    <message>
        <source>Please check the TZ value. Range is -12.0 to 12.0 </source>
        <translation>कृपया समय क्षेत्र जाँचें। सीमा -12.0 से 12.0 </translation>
    </message>
    <message>
        <source>Please check the correction value. Range is -2 to 2. </source>
        <translation>कृपया संशोधन जाँचें। सीमा -2 से 2 है। </translation>
    </message>
    <message>
        <source>Please check the date. %1 does not exist. </source>
        <translation>कृपया तिथि जाँचें। %1 मौजूद नहीं है। </translation>
    </message>
    <message>
        <source>Please check the latitude value. Range is -90 to 90. </source>
        <translation>कृपया अक्षांश जाँचें। सीमा -90 से 90 है। </translation>
    </message>
    <message>
        <source>Please check the longitude value. Range is -180 to 180. </source>
        <translation>कृपया देशांतर जाँचें। सीमा -180 से 180 है। </translation>
    </message>
</context>
<context>
    <name>EphemerisChoice</name>
    <message>
        <source>Ephemeris</source>
        <translation>पंचांग गणना</translation>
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
        <translation>राहु पात</translation>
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
        <translation>GO से बनने वाली कुण्डलियों के लिए पारंपरिक सूत्र या सूक्ष्म गणना; याद रखा जाता है; तीर कुंजियों से चुनें</translation>
    </message>
    <message>
        <source>Mean or true lunar node of the Precise ephemeris; remembered; arrow keys choose</source>
        <translation>सूक्ष्म गणना का मध्यम या स्पष्ट राहु; याद रखा जाता है; तीर कुंजियों से चुनें</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Own choice</source>
        <translation>अपना चयन</translation>
    </message>
    <message>
        <source>Settings profile</source>
        <translation>सेटिंग्स प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Sets the ephemeris, ayanamsa and node of a common convention; each can still be changed by itself</source>
        <translation>किसी प्रचलित परिपाटी की गणना-पद्धति, अयनांश और राहु-बिंदु एक साथ चुनता है; हर एक को अलग से भी बदला जा सकता है</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>एक अप्रत्याशित त्रुटि हुई।</translation>
    </message>
</context>
<context>
    <name>ExplainPage</name>
    <message>
        <source>Paste the longitudes another program shows for this birth, one body a line, such as “Sun 252.5823”, “Moon Sg 12°34′56″” or “Lagna 12 Sag 34”:</source>
        <translation>इस जन्म के लिए दूसरे प्रोग्राम के भोगांश चिपकाएँ, प्रति पंक्ति एक ग्रह, जैसे “Sun 252.5823”, “Moon Sg 12°34′56″” या “Lagna 12 Sag 34”:</translation>
    </message>
    <message>
        <source>Values of the other program</source>
        <translation>दूसरे प्रोग्राम के मान</translation>
    </message>
    <message>
        <source>&amp;Explain the differences</source>
        <translation>अंतर समझाएँ (&amp;E)</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>What is left over per body, in arc seconds</source>
        <translation>प्रति ग्रह शेष, चाप सेकंड में</translation>
    </message>
    <message>
        <source>These lines cannot be read:</source>
        <translation>ये पंक्तियाँ पढ़ी नहीं जा सकतीं:</translation>
    </message>
    <message>
        <source>Paste the values first: one body a line, such as &quot;Sun 252.5823&quot;.</source>
        <translation>पहले मान चिपकाएँ: प्रति पंक्ति एक ग्रह, जैसे &quot;Sun 252.5823&quot;।</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the values are explained against its chart.</source>
        <translation>पहले विवरण पृष्ठ पर GO दबाएँ: मान उसकी कुण्डली के सापेक्ष समझाए जाते हैं।</translation>
    </message>
    <message>
        <source>Left over</source>
        <translation>शेष अंतर</translation>
    </message>
    <message>
        <source>%1 dasa start</source>
        <translation>%1 दशा का आरंभ</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 दिन</translation>
    </message>
</context>
<context>
    <name>FormCreate</name>
    <message>
        <source>Now - Lat:40.68, Lng:-73.95, </source>
        <translation>अभी - अक्षांश:40.68, देशांतर:-73.95, </translation>
    </message>
    <message>
        <source>TZ: -5.0, DST: </source>
        <translation>समय क्षेत्र: -5.0, DST: </translation>
    </message>
</context>
<context>
    <name>GeocodeLookup</name>
    <message>
        <source>Search gave up: no reply within %1 seconds.</source>
        <translation>खोज रुकी: %1 सेकंड में कोई उत्तर नहीं।</translation>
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
        <translation>URL %1 नहीं खुल सका (%2)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP स्थिति %1</translation>
    </message>
    <message>
        <source>another lookup is running</source>
        <translation>दूसरी खोज चल रही है</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>http या https पता नहीं</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 सेकंड में कोई उत्तर नहीं</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>Print Chart Sheet</source>
        <translation>कुण्डली पत्रक छापें</translation>
    </message>
</context>
<context>
    <name>MatchHandlers</name>
    <message>
        <source>Print Match</source>
        <translation>मिलान छापें</translation>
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
        <translation>देशांतर</translation>
    </message>
    <message>
        <source>year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>month</source>
        <translation>माह</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>घंटा</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>संशोधन</translation>
    </message>
    <message>
        <source>The groom&apos;s (B) birth data: </source>
        <translation>वर (ख) का जन्म विवरण: </translation>
    </message>
    <message>
        <source> The groom&apos;s %1 box holds no number.</source>
        <translation> वर के %1 खाने में संख्या नहीं है।</translation>
    </message>
    <message>
        <source>Groom&apos;s </source>
        <translation>वर का </translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>अनाम</translation>
    </message>
    <message>
        <source>A (bride): %1</source>
        <translation>क (वधू): %1</translation>
    </message>
    <message>
        <source>B (groom): %1</source>
        <translation>ख (वर): %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5, zone %6</source>
        <translation>%1-%2-%3 %4:%5, क्षेत्र %6</translation>
    </message>
    <message>
        <source> dosha: none</source>
        <translation> दोष: नहीं</translation>
    </message>
    <message>
        <source> dosha: present, not cancelled</source>
        <translation> दोष: उपस्थित, निरस्त नहीं</translation>
    </message>
    <message>
        <source> dosha: cancelled (</source>
        <translation> दोष: निरस्त (</translation>
    </message>
    <message>
        <source> (afflicting, lifted)</source>
        <translation> (पीड़क, निवारित)</translation>
    </message>
    <message>
        <source> (afflicting)</source>
        <translation> (पीड़क)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Match heading</source>
        <translation>मिलान शीर्षक</translation>
    </message>
    <message>
        <source>Birth stars</source>
        <translation>जन्म नक्षत्र</translation>
    </message>
    <message>
        <source>Birth star</source>
        <translation>जन्म नक्षत्र</translation>
    </message>
    <message>
        <source>A (bride)</source>
        <translation>क (वधू)</translation>
    </message>
    <message>
        <source>B (groom)</source>
        <translation>ख (वर)</translation>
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
        <translation>अंक</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>अधिकतम</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>अर्थ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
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
        <translation>मेल खाता है</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>निर्णय</translation>
    </message>
    <message>
        <source>Mars check</source>
        <translation>मंगल दोष जाँच</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>मंगल</translation>
    </message>
    <message>
        <source>A (bride): the chart calculated by GO on the Data page, which must be pressed first.  B (groom): type the birth data or open a file, then press Match.</source>
        <translation>क (वधू): विवरण पृष्ठ पर GO से गणित कुण्डली, जिसे पहले दबाना होगा।  ख (वर): जन्म विवरण लिखें या फ़ाइल खोलें, फिर मिलान दबाएँ।</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>माह</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>घंटा</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>मिनट</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>समय क्षेत्र</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>संशोधन</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>अक्षांश</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>देशांतर</translation>
    </message>
    <message>
        <source>Groom&apos;s ayanamsa</source>
        <translation>वर का अयनांश</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>मानक अयनांश</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>बी.वी. रमण</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>लाहिड़ी (संशोधित)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>कृष्णमूर्ति</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>अयनांश</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>खोलें (&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>मिलान (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>छापें (&amp;P)...</translation>
    </message>
    <message>
        <source>Open the groom&apos;s birth-data file</source>
        <translation>वर की जन्म विवरण फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Match status</source>
        <translation>मिलान स्थिति</translation>
    </message>
    <message>
        <source>Nothing matched yet.</source>
        <translation>अभी तक कुछ नहीं मिला।</translation>
    </message>
    <message>
        <source>The groom&apos;s boxes have changed since the match below: press Match to match them.</source>
        <translation>नीचे के मिलान के बाद वर के खाने बदले हैं: उनके मिलान के लिए मिलान दबाएँ।</translation>
    </message>
    <message>
        <source>Match of %1 (A, bride), born %2, and %3 (B, groom), born %4</source>
        <translation>%1 (क, वधू), जन्म %2, और %3 (ख, वर), जन्म %4 का मिलान</translation>
    </message>
    <message>
        <source>Matched: %1 and %2.</source>
        <translation>मिलान: %1 और %2।</translation>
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
        <translation>राशि</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>लग्न</translation>
    </message>
    <message>
        <source>Rajju</source>
        <translation>रज्जु</translation>
    </message>
    <message>
        <source>Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.</source>
        <translation>कुल: 36 में से %1।  %2।  %3।  निरस्त दोषों के बाद: 36 में से %4।</translation>
    </message>
    <message>
        <source>Nadi</source>
        <translation>नाड़ी</translation>
    </message>
    <message>
        <source>Bhakoot</source>
        <translation>भकूट</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>नहीं</translation>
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
        <translation>पीड़ित</translation>
    </message>
    <message>
        <source>Poruthams: %1 of 10 agree, %2.  Mars: %3.</source>
        <translation>पोरुथम: 10 में से %1 मेल, %2।  मंगल: %3।</translation>
    </message>
    <message>
        <source>Not matched: %1</source>
        <translation>मेल नहीं: %1</translation>
    </message>
    <message>
        <source>  Below, still the earlier match: %1.</source>
        <translation>  नीचे अब भी पिछला मिलान: %1।</translation>
    </message>
    <message>
        <source>Nothing matched: the groom&apos;s boxes are empty.</source>
        <translation>मिलान नहीं: वर के खाने खाली हैं।</translation>
    </message>
    <message>
        <source>Horoscope match</source>
        <translation>कुण्डली मिलान</translation>
    </message>
</context>
<context>
    <name>MoreCharts</name>
    <message>
        <source>Panel choice</source>
        <translation>पैनल का चयन</translation>
    </message>
    <message>
        <source>Bhava chart</source>
        <translation>भाव कुण्डली</translation>
    </message>
    <message>
        <source>More divisions</source>
        <translation>अन्य वर्ग</translation>
    </message>
    <message>
        <source>Draws any of the sixteen divisions or the bhava chart in the divisional chart</source>
        <translation>वर्ग कुण्डली में सोलह वर्गों में से कोई या भाव कुण्डली दिखाता है</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>भाव</translation>
    </message>
    <message>
        <source>House system</source>
        <translation>भाव पद्धति</translation>
    </message>
    <message>
        <source>House system of the bhava chart and of the KP tables on the Vargas page</source>
        <translation>भाव कुण्डली और वर्ग पृष्ठ की केपी सारणियों की भाव पद्धति</translation>
    </message>
    <message>
        <source>House system note</source>
        <translation>भाव पद्धति टिप्पणी</translation>
    </message>
    <message>
        <source>Divisional chart title</source>
        <translation>वर्ग कुण्डली शीर्षक</translation>
    </message>
</context>
<context>
    <name>OrvFile</name>
    <message>
        <source>Cannot save the file</source>
        <translation>फ़ाइल सहेजी नहीं जा सकती</translation>
    </message>
    <message>
        <source>It cannot be created.</source>
        <translation>इसे बनाया नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>फ़ाइल नहीं खुल सकती</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>यह साधारण फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>It cannot be opened.</source>
        <translation>इसे खोला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>इसे पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The new file could not take the name; any file of that name is unchanged.</source>
        <translation>नई फ़ाइल को यह नाम नहीं दिया जा सका; इस नाम की कोई भी फ़ाइल अपरिवर्तित है।</translation>
    </message>
    <message>
        <source>Cannot open the file %1</source>
        <translation>फ़ाइल %1 नहीं खुल सकती</translation>
    </message>
</context>
<context>
    <name>PageList</name>
    <message>
        <source>Data</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>कुण्डली</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>ब्योरा</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>केल्टिक</translation>
    </message>
    <message>
        <source>About Orvano</source>
        <translation>ओर्वानो के बारे में</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>मिलान</translation>
    </message>
    <message>
        <source>Vargas</source>
        <translation>वर्ग</translation>
    </message>
    <message>
        <source>Birth time</source>
        <translation>जन्म समय</translation>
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
        <translation>कुण्डली सूची</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>व्याख्या</translation>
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
        <translation>&quot;%1&quot; पहले से है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Save image as</source>
        <translation>चित्र इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Birth files (*.orv *.jhd *.csv)</source>
        <translation>जन्म फ़ाइलें (*.orv *.jhd *.csv)</translation>
    </message>
    <message>
        <source>Orvano Files (*.orv)</source>
        <translation>ओर्वानो फ़ाइलें (*.orv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Chart Style</source>
        <translation>कुण्डली शैली</translation>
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
        <translation>दृष्टि</translation>
    </message>
    <message>
        <source>None</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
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
        <translation>मंगल</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>गुरु</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>शनि</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चन्द्र</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>राहु</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>केतु</translation>
    </message>
    <message>
        <source>Secondary Chart</source>
        <translation>द्वितीय कुण्डली</translation>
    </message>
    <message>
        <source>Style of all four charts; arrow keys choose</source>
        <translation>चारों कुण्डलियों की शैली; तीर कुंजियों से चुनें</translation>
    </message>
    <message>
        <source>Planet whose aspects the charts draw; arrow keys choose</source>
        <translation>जिस ग्रह की दृष्टि कुण्डलियाँ दिखाती हैं; तीर कुंजियों से चुनें</translation>
    </message>
    <message>
        <source>Division of the divisional chart; arrow keys choose</source>
        <translation>वर्ग कुण्डली का वर्ग; तीर कुंजियों से चुनें</translation>
    </message>
</context>
<context>
    <name>RulingPlanets</name>
    <message>
        <source>day %1, Moon sign %2, Moon star %3, Lagna sign %4, Lagna star %5.</source>
        <translation>वार %1, चन्द्र राशि %2, चन्द्र नक्षत्र %3, लग्न राशि %4, लग्न नक्षत्र %5।</translation>
    </message>
    <message>
        <source>, zone %1</source>
        <translation>, क्षेत्र %1</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement, %1, at the birth place: %2</source>
        <translation>निर्णय के क्षण पर केपी शासक ग्रह, %1, जन्म स्थान पर: %2</translation>
    </message>
    <message>
        <source>cannot be calculated.</source>
        <translation>गणना नहीं हो सकती।</translation>
    </message>
    <message>
        <source>Ruling planets at birth</source>
        <translation>जन्म के समय शासक ग्रह</translation>
    </message>
    <message>
        <source>Moment of &amp;judgement (clock of the birth&apos;s zone):</source>
        <translation>निर्णय का क्षण (जन्म क्षेत्र की घड़ी) (&amp;J):</translation>
    </message>
    <message>
        <source>Moment of judgement</source>
        <translation>निर्णय का क्षण</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>अभी (&amp;N)</translation>
    </message>
    <message>
        <source>Judge at the present moment</source>
        <translation>वर्तमान क्षण पर विचार करें</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement</source>
        <translation>निर्णय के क्षण पर केपी शासक ग्रह</translation>
    </message>
    <message>
        <source>Ruling planets at birth, %1, at the birth place: %2</source>
        <translation>जन्म के समय शासक ग्रह, %1, जन्म स्थान पर: %2</translation>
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
        <translation>बल छापें</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2, next sunrise %3 (%4).</source>
        <translation>सूर्योदय %1, सूर्यास्त %2, अगला सूर्योदय %3 (%4)।</translation>
    </message>
    <message>
        <source>No sunrise: %1.</source>
        <translation>सूर्योदय नहीं: %1।</translation>
    </message>
    <message>
        <source>Vedic day %1 (lord %2), hora of %3, %4 birth, %5 ghatis since sunrise.</source>
        <translation>वार %1 (स्वामी %2), %3 की होरा, %4 जन्म, सूर्योदय से %5 घटी।</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>night</source>
        <translation>रात्रि</translation>
    </message>
    <message>
        <source>%1: %2 rupas, required %3 (BPHS 27); ratio %4, rank %5</source>
        <translation>%1: %2 रूप, आवश्यक %3 (बृ.पा.हो.शा. 27); अनुपात %4, क्रम %5</translation>
    </message>
    <message>
        <source>%1 Bala</source>
        <translation>%1 बल</translation>
    </message>
    <message>
        <source>The sum of its sub-parts above</source>
        <translation>ऊपर के उपभागों का योग</translation>
    </message>
    <message>
        <source>Total (virupas)</source>
        <translation>कुल (विरूप)</translation>
    </message>
    <message>
        <source>The six groups added</source>
        <translation>छहों वर्गों का योग</translation>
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
        <translation>सूर्य 5, चन्द्र 6, मंगल 5, बुध 7, गुरु 6.5, शुक्र 5.5, शनि 5 रूप (बृ.पा.हो.शा. 27)</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>अनुपात</translation>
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
        <translation>1 = सर्वोच्च अनुपात</translation>
    </message>
    <message>
        <source>Ishta = square root of (Uccha Bala x Cheshta Bala) (BPHS 28)</source>
        <translation>इष्ट = (उच्च बल x चेष्टा बल) का वर्गमूल (बृ.पा.हो.शा. 28)</translation>
    </message>
    <message>
        <source>Kashta = square root of ((60 - Uccha) x (60 - Cheshta)) (BPHS 28)</source>
        <translation>कष्ट = ((60 - उच्च) x (60 - चेष्टा)) का वर्गमूल (बृ.पा.हो.शा. 28)</translation>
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
        <translation>जिस भाव में राशि का प्रकार सबसे दुर्बल है उससे प्रत्येक भाव की दूरी पर 10 विरूप (बी.वी. रमण, ग्रह और भाव बल, अ. IX)</translation>
    </message>
    <message>
        <source>A quarter of the benefics&apos; aspects on the house&apos;s middle less a quarter of the malefics&apos; (BPHS 26-27)</source>
        <translation>भाव मध्य पर शुभ ग्रहों की दृष्टि का चौथाई, पाप ग्रहों की दृष्टि का चौथाई घटाकर (बृ.पा.हो.शा. 26-27)</translation>
    </message>
    <message>
        <source>The Shadbala total of the house&apos;s lord</source>
        <translation>भाव स्वामी का कुल षड्बल</translation>
    </message>
    <message>
        <source>House %1 in %2 houses: %3 rupas, rank %4</source>
        <translation>भाव %1, %2 भाव पद्धति: %3 रूप, क्रम %4</translation>
    </message>
    <message>
        <source>Bhavadhipati + Dig + Drishti</source>
        <translation>भावाधिपति + दिग् + दृष्टि</translation>
    </message>
    <message>
        <source>The planet&apos;s table of bindus, as the Charts page lists it</source>
        <translation>ग्रह की बिन्दु सारणी, जैसी कुण्डली पृष्ठ पर</translation>
    </message>
    <message>
        <source>Trikona Shodhana: each triplicity loses its smallest count (BPHS 67)</source>
        <translation>त्रिकोण शोधन: प्रत्येक त्रिकोण से सबसे छोटी संख्या घटती है (बृ.पा.हो.शा. 67)</translation>
    </message>
    <message>
        <source>Ekadhipatya Shodhana of the two signs of one lord, by their counts and occupants (BPHS 68)</source>
        <translation>एक स्वामी की दो राशियों का एकाधिपत्य शोधन, उनकी संख्या और स्थित ग्रहों से (बृ.पा.हो.शा. 68)</translation>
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
        <translation>लग्न की अपनी सारणी (बृ.पा.हो.शा. 66)</translation>
    </message>
    <message>
        <source>Sarva</source>
        <translation>सर्व</translation>
    </message>
    <message>
        <source>Sarvashtakavarga without the Lagna: the seven planets&apos; tables</source>
        <translation>लग्न रहित सर्वाष्टकवर्ग: सात ग्रहों की सारणियाँ</translation>
    </message>
    <message>
        <source>Sarva with Lagna</source>
        <translation>लग्न सहित सर्व</translation>
    </message>
    <message>
        <source>Sarvashtakavarga with the Lagna&apos;s own table too</source>
        <translation>लग्न की सारणी सहित सर्वाष्टकवर्ग</translation>
    </message>
    <message>
        <source>Of the doubly reduced table: sign multipliers Ari 7, Tau 10, Gem 8, Can 4, Leo 10, Vir 5, Lib 7, Sco 8, Sag 9, Cap 5, Aqu 11, Pis 12; planet multipliers Jupiter 10, Mars 8, Venus 7, the others 5 (BPHS 69)</source>
        <translation>दोहरी शोधित सारणी से: राशि गुणक मेष 7, वृषभ 10, मिथुन 8, कर्क 4, सिंह 10, कन्या 5, तुला 7, वृश्चिक 8, धनु 9, मकर 5, कुम्भ 11, मीन 12; ग्रह गुणक गुरु 10, मंगल 8, शुक्र 7, अन्य 5 (बृ.पा.हो.शा. 69)</translation>
    </message>
    <message>
        <source>Rasi pinda</source>
        <translation>राशि पिण्ड</translation>
    </message>
    <message>
        <source>Graha pinda</source>
        <translation>ग्रह पिण्ड</translation>
    </message>
    <message>
        <source>Shodhya pinda</source>
        <translation>शोध्य पिण्ड</translation>
    </message>
    <message>
        <source>Rules: Shadbala after BPHS 27 (Cheshta from mean longitudes; Rahu and Ketu aspects %1); houses %2; sunrise by %3; %4 horas; Gulika at the %5 and Mandi at the %6 of Saturn&apos;s part.</source>
        <translation>नियम: षड्बल बृ.पा.हो.शा. 27 के अनुसार (मध्यम भोगांश से चेष्टा; राहु और केतु की दृष्टि %1); भाव %2; सूर्योदय %3 से; %4 होरा; शनि के भाग के %5 पर गुलिक और %6 पर मान्दि।</translation>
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
        <translation>आवश्यक न्यूनतम के सामने षड्बल (रूप; रेखा न्यूनतम दिखाती है)</translation>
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
        <translation>इष्ट और कष्ट फल (विरूप)</translation>
    </message>
    <message>
        <source>Ishta and Kashta</source>
        <translation>इष्ट और कष्ट</translation>
    </message>
    <message>
        <source>Bhava Bala of the twelve houses (rupas)</source>
        <translation>बारह भावों का भाव बल (रूप)</translation>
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
        <translation>राशि</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>स्वामी</translation>
    </message>
    <message>
        <source>Bhavadhipati</source>
        <translation>भावाधिपति</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>दिग्</translation>
    </message>
    <message>
        <source>Drishti</source>
        <translation>दृष्टि</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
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
        <translation>सारणी</translation>
    </message>
    <message>
        <source>Pindas</source>
        <translation>पिण्ड</translation>
    </message>
    <message>
        <source>Pinda</source>
        <translation>पिण्ड</translation>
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
        <translation>देशांतर</translation>
    </message>
    <message>
        <source>Rules followed</source>
        <translation>अनुसरित नियम</translation>
    </message>
    <message>
        <source>&amp;Print strengths...</source>
        <translation>बल छापें (&amp;P)...</translation>
    </message>
    <message>
        <source>Print strengths</source>
        <translation>बल छापें</translation>
    </message>
</context>
<context>
    <name>SunriseLines</name>
    <message>
        <source>Sunrise %1, sunset %2 (upper limb, standard refraction)</source>
        <translation>सूर्योदय %1, सूर्यास्त %2 (ऊपरी किनारा, मानक अपवर्तन)</translation>
    </message>
    <message>
        <source>No sunrise: %1</source>
        <translation>सूर्योदय नहीं: %1</translation>
    </message>
    <message>
        <source>Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise</source>
        <translation>वार %1, %2 की होरा, %3 जन्म, सूर्योदय से %4 घटी</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>night</source>
        <translation>रात्रि</translation>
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
        <translation>कारक</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>निकटतम परिवर्तन</translation>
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
        <translation>क्षेत्र -5.0</translation>
    </message>
    <message>
        <source>« Year</source>
        <translation>« वर्ष</translation>
    </message>
    <message>
        <source>A year back</source>
        <translation>एक वर्ष पीछे</translation>
    </message>
    <message>
        <source>« Month</source>
        <translation>« माह</translation>
    </message>
    <message>
        <source>A month back</source>
        <translation>एक माह पीछे</translation>
    </message>
    <message>
        <source>« Day</source>
        <translation>« दिन</translation>
    </message>
    <message>
        <source>A day back</source>
        <translation>एक दिन पीछे</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>अभी</translation>
    </message>
    <message>
        <source>Transits now</source>
        <translation>अभी का गोचर</translation>
    </message>
    <message>
        <source>Day »</source>
        <translation>दिन »</translation>
    </message>
    <message>
        <source>A day forward</source>
        <translation>एक दिन आगे</translation>
    </message>
    <message>
        <source>Month »</source>
        <translation>माह »</translation>
    </message>
    <message>
        <source>A month forward</source>
        <translation>एक माह आगे</translation>
    </message>
    <message>
        <source>Year »</source>
        <translation>वर्ष »</translation>
    </message>
    <message>
        <source>A year forward</source>
        <translation>एक वर्ष आगे</translation>
    </message>
    <message>
        <source>Transit date</source>
        <translation>गोचर तिथि</translation>
    </message>
    <message>
        <source>Date of the transit chart, on the clock of zone -5.0</source>
        <translation>गोचर कुण्डली की तिथि, क्षेत्र -5.0 की घड़ी पर</translation>
    </message>
    <message>
        <source>Transit time</source>
        <translation>गोचर समय</translation>
    </message>
    <message>
        <source>Time of the transit chart, on the clock of zone -5.0</source>
        <translation>गोचर कुण्डली का समय, क्षेत्र -5.0 की घड़ी पर</translation>
    </message>
    <message>
        <source>Running dasa</source>
        <translation>चालू दशा</translation>
    </message>
    <message>
        <source>Sade sati</source>
        <translation>साढ़े साती</translation>
    </message>
    <message>
        <source>Transiting planets</source>
        <translation>गोचर ग्रह</translation>
    </message>
    <message>
        <source>Sign, houses from the natal Lagna and Moon, and natal Ashtakavarga bindus of each transiting planet</source>
        <translation>प्रत्येक गोचर ग्रह की राशि, जन्म लग्न और चन्द्र से भाव, और जन्म अष्टकवर्ग बिन्दु</translation>
    </message>
    <message>
        <source>Running dasa: the charts are not calculated</source>
        <translation>चालू दशा: कुण्डलियों की गणना नहीं हुई</translation>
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
        <translation>भाव संधि</translation>
    </message>
    <message>
        <source>KP: cusps and significators, %1 houses.</source>
        <translation>केपी: भाव संधियाँ और कारक, %1 भाव।</translation>
    </message>
    <message>
        <source>Each cell is the sign in that division: + exalted (green), - debilitated (red), * own sign (blue). Vimsopaka: the strength over the sixteen divisions, out of 20.</source>
        <translation>प्रत्येक खाना उस वर्ग में राशि है: + उच्च (हरा), - नीच (लाल), * स्वराशि (नीला)। विंशोपक: सोलह वर्गों पर बल, 20 में से।</translation>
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
        <translation>वर्ग सारणी</translation>
    </message>
    <message>
        <source>KP house system</source>
        <translation>केपी भाव पद्धति</translation>
    </message>
    <message>
        <source>KP cusps</source>
        <translation>केपी भाव संधि</translation>
    </message>
    <message>
        <source>House</source>
        <translation>भाव</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>राशि स्वामी</translation>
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
        <translation>आरंभ</translation>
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
        <translation>स्तर 1 स्थित ग्रह के नक्षत्र में ग्रह, 2 स्थित ग्रह, 3 भाव स्वामी के नक्षत्र में ग्रह, 4 वह स्वामी</translation>
    </message>
</context>
<context>
    <name>YogasPage</name>
    <message>
        <source>Print Yogas</source>
        <translation>योग छापें</translation>
    </message>
    <message>
        <source>Pancha Mahapurusha yogas</source>
        <translation>पंच महापुरुष योग</translation>
    </message>
    <message>
        <source>Raja yogas</source>
        <translation>राज योग</translation>
    </message>
    <message>
        <source>Dhana yogas</source>
        <translation>धन योग</translation>
    </message>
    <message>
        <source>Lunar yogas</source>
        <translation>चन्द्र योग</translation>
    </message>
    <message>
        <source>Solar yogas</source>
        <translation>सूर्य योग</translation>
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
        <translation>विपरीत राज योग</translation>
    </message>
    <message>
        <source>Neecha Bhanga Raja yogas</source>
        <translation>नीचभंग राज योग</translation>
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
        <translation>अन्य योग</translation>
    </message>
    <message>
        <source>Also called:</source>
        <translation>अन्य नाम:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>शर्त:</translation>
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
        <translation>कोई लागू नहीं</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>फल:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>स्रोत:</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>निरस्त</translation>
    </message>
    <message>
        <source>Yogas found</source>
        <translation>प्राप्त योग</translation>
    </message>
    <message>
        <source>Filter: name, group, body or source</source>
        <translation>छाँटें: नाम, समूह, ग्रह या स्रोत</translation>
    </message>
    <message>
        <source>Filter yogas</source>
        <translation>योग छाँटें</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>छाँटें (&amp;F):</translation>
    </message>
    <message>
        <source>Yogas present</source>
        <translation>उपस्थित योग</translation>
    </message>
    <message>
        <source>Grouped; choosing an entry marks its bodies in the natal chart</source>
        <translation>समूहबद्ध; प्रविष्टि चुनने पर उसके ग्रह जन्म कुण्डली में चिह्नित होते हैं</translation>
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
        <translation>निरस्त</translation>
    </message>
    <message>
        <source>Chosen yoga</source>
        <translation>चुना योग</translation>
    </message>
    <message>
        <source>Natal chart, the chosen yoga&apos;s bodies in brackets</source>
        <translation>जन्म कुण्डली, चुने योग के ग्रह कोष्ठक में</translation>
    </message>
    <message>
        <source>&amp;Print list</source>
        <translation>सूची छापें (&amp;P)</translation>
    </message>
    <message>
        <source>Print the yogas shown</source>
        <translation>दिखाए योग छापें</translation>
    </message>
    <message>
        <source>No calculated chart.</source>
        <translation>कोई गणित कुण्डली नहीं।</translation>
    </message>
    <message>
        <source>%1 of the %2 catalogue entries are present.</source>
        <translation>सूची की %2 प्रविष्टियों में से %1 उपस्थित हैं।</translation>
    </message>
    <message>
        <source>%1 rule(s) could not be read and were skipped: %2</source>
        <translation>%1 नियम पढ़े नहीं जा सके और छोड़ दिए गए: %2</translation>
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
        <translation>%1: इस प्रणाली के समय क्षेत्र डेटाबेस में नहीं</translation>
    </message>
    <message>
        <source>No zone followed: check the zone boxes</source>
        <translation>कोई क्षेत्र नहीं चुना: क्षेत्र खाने जाँचें</translation>
    </message>
</context>
<context>
    <name>orvano::app::AnnualPage</name>
    <message>
        <source>Completed &amp;years:</source>
        <translation>पूर्ण वर्ष (&amp;Y):</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>माह %1</translation>
    </message>
    <message>
        <source>Tithi Pravesha</source>
        <translation>तिथि प्रवेश</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>विवरण छापें (&amp;P)...</translation>
    </message>
    <message>
        <source>Office or strength</source>
        <translation>पद या बल</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>ग्रह</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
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
        <translation>राशि और अंश</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>देशांतर</translation>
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
        <translation>काल</translation>
    </message>
    <message>
        <source>Sub-period</source>
        <translation>उप काल</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>अंत</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>Lords and strengths</source>
        <translation>स्वामी और बल</translation>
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
        <translation>पूर्ण वर्ष</translation>
    </message>
    <message>
        <source>The chart of the year that begins at this return of the Sun</source>
        <translation>सूर्य की इस वापसी से आरंभ होने वाले वर्ष की कुण्डली</translation>
    </message>
    <message>
        <source>Chart of the year</source>
        <translation>वर्ष की कुण्डली</translation>
    </message>
    <message>
        <source>The year, one of its months or the Tithi Pravesha</source>
        <translation>वर्ष, उसका कोई माह या तिथि प्रवेश</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>विवरण छापें</translation>
    </message>
    <message>
        <source>Moment of the chart</source>
        <translation>कुण्डली का क्षण</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>जन्म कुण्डली</translation>
    </message>
    <message>
        <source>Annual chart</source>
        <translation>वर्ष कुण्डली</translation>
    </message>
    <message>
        <source>Muntha and lord of the year</source>
        <translation>मुंथा और वर्षेश</translation>
    </message>
    <message>
        <source>Tables of the year</source>
        <translation>वर्ष की सारणियाँ</translation>
    </message>
    <message>
        <source>Office-bearers and Pancha-vargeeya bala</source>
        <translation>पदाधिकारी और पंचवर्गीय बल</translation>
    </message>
    <message>
        <source>Mudda, Patyayini and Narayana dasas</source>
        <translation>मुद्दा, पात्यायिनी और नारायण दशाएँ</translation>
    </message>
    <message>
        <source>No annual chart: %1</source>
        <translation>वर्ष कुण्डली नहीं: %1</translation>
    </message>
    <message>
        <source>Year %1 begins %2 (birth clock, the Sun at %3); this chart: %4, a %5 chart</source>
        <translation>वर्ष %1 आरंभ %2 (जन्म की घड़ी, सूर्य %3 पर); यह कुण्डली: %4, %5 कुण्डली</translation>
    </message>
    <message>
        <source>day</source>
        <translation>दिन</translation>
    </message>
    <message>
        <source>night</source>
        <translation>रात्रि</translation>
    </message>
    <message>
        <source>Muntha in %1 (house %2 of the annual chart), its lord %3; lord of the year %4</source>
        <translation>मुंथा %1 में (वर्ष कुण्डली का भाव %2), उसका स्वामी %3; वर्षेश %4</translation>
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
        <translation>वर्ष कुण्डली (ताजिक)</translation>
    </message>
    <message>
        <source>Print the annual report</source>
        <translation>वार्षिक विवरण छापें</translation>
    </message>
</context>
<context>
    <name>orvano::app::ChartContextMenu</name>
    <message>
        <source>Save image as...</source>
        <translation>चित्र इस रूप में सहेजें...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>प्रतिलिपि</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>छापें...</translation>
    </message>
    <message>
        <source>Print Chart Sheet...</source>
        <translation>कुण्डली पत्रक छापें...</translation>
    </message>
    <message>
        <source>Please name a .png, .svg or .pdf file.</source>
        <translation>कृपया .png, .svg या .pdf फ़ाइल का नाम दें।</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>कुण्डली छापें</translation>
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
        <translation>अन्तर्दशा</translation>
    </message>
    <message>
        <source>Pratyantar dasa</source>
        <translation>प्रत्यन्तर दशा</translation>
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
        <translation>दशा पद्धति (&amp;S):</translation>
    </message>
    <message>
        <source>Dasa system</source>
        <translation>दशा पद्धति</translation>
    </message>
    <message>
        <source>The systems that apply to this chart are marked &quot;applies&quot;</source>
        <translation>इस कुण्डली पर लागू पद्धतियाँ &quot;लागू&quot; चिह्नित हैं</translation>
    </message>
    <message>
        <source>&amp;Year length:</source>
        <translation>वर्ष की लंबाई (&amp;Y):</translation>
    </message>
    <message>
        <source>Julian year, 365.25 days</source>
        <translation>जूलियन वर्ष, 365.25 दिन</translation>
    </message>
    <message>
        <source>Sidereal year, 365.256364 days</source>
        <translation>नाक्षत्र वर्ष, 365.256364 दिन</translation>
    </message>
    <message>
        <source>Savana year, 360 days</source>
        <translation>सावन वर्ष, 360 दिन</translation>
    </message>
    <message>
        <source>Year length</source>
        <translation>वर्ष की लंबाई</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>छापें (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the dasas</source>
        <translation>दशाएँ छापें</translation>
    </message>
    <message>
        <source>Whether the system applies</source>
        <translation>क्या पद्धति लागू होती है</translation>
    </message>
    <message>
        <source>Timeline of the maha dasas</source>
        <translation>महादशाओं की समयरेखा</translation>
    </message>
    <message>
        <source>Running periods</source>
        <translation>चालू दशाएँ</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>स्वामी</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>आरंभ</translation>
    </message>
    <message>
        <source>End</source>
        <translation>अंत</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>आरंभ पर आयु</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>दशा काल</translation>
    </message>
    <message>
        <source>Maha dasas; open a row for its periods, down to the prana dasas</source>
        <translation>महादशाएँ; प्राण दशा तक उपकाल देखने के लिए पंक्ति खोलें</translation>
    </message>
    <message>
        <source>Jaimini</source>
        <translation>जैमिनि</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Jaimini tables</source>
        <translation>जैमिनि सारणियाँ</translation>
    </message>
    <message>
        <source> — applies</source>
        <translation> — लागू</translation>
    </message>
    <message>
        <source>. Rules: %1.</source>
        <translation>। नियम: %1।</translation>
    </message>
    <message>
        <source>Running periods: no moment chosen</source>
        <translation>चालू दशाएँ: कोई क्षण नहीं चुना</translation>
    </message>
    <message>
        <source>Running at %1 (the Charts page&apos;s transit moment, on the birth&apos;s clock): %2</source>
        <translation>%1 पर चालू (कुण्डली पृष्ठ का गोचर क्षण, जन्म की घड़ी पर): %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>Chara karakas (eight, BPHS ch. 32)</source>
        <translation>चर कारक (आठ, बृ.पा.हो.शा. अ. 32)</translation>
    </message>
    <message>
        <source>Arudha padas (BPHS ch. 29)</source>
        <translation>आरूढ़ पद (बृ.पा.हो.शा. अ. 29)</translation>
    </message>
    <message>
        <source>Arudha lagna (A1)</source>
        <translation>आरूढ़ लग्न (A1)</translation>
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
        <translation>%2 के लिए %1</translation>
    </message>
    <message>
        <source>Special lagnas (BPHS ch. 5)</source>
        <translation>विशेष लग्न (बृ.पा.हो.शा. अ. 5)</translation>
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
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>no sunrise in the day and a half before the birth</source>
        <translation>जन्म से पहले डेढ़ दिन में सूर्योदय नहीं</translation>
    </message>
    <message>
        <source>Argala on the lagna (BPHS ch. 31)</source>
        <translation>लग्न पर अर्गला (बृ.पा.हो.शा. अ. 31)</translation>
    </message>
    <message>
        <source>House %1 against %2</source>
        <translation>भाव %1 बनाम %2</translation>
    </message>
    <message>
        <source>%1 planets against %2: %3</source>
        <translation>%1 ग्रह बनाम %2: %3</translation>
    </message>
    <message>
        <source>prevails</source>
        <translation>प्रबल</translation>
    </message>
    <message>
        <source>obstructed or none</source>
        <translation>बाधित या शून्य</translation>
    </message>
</context>
<context>
    <name>orvano::app::PageTabs</name>
    <message>
        <source>Pages</source>
        <translation>पृष्ठ</translation>
    </message>
    <message>
        <source>Page %1 of %2; Ctrl+Tab or Ctrl+Page Down and Ctrl+Shift+Tab or Ctrl+Page Up change the page</source>
        <translation>पृष्ठ %1 / %2; Ctrl+Tab या Ctrl+Page Down और Ctrl+Shift+Tab या Ctrl+Page Up पृष्ठ बदलते हैं</translation>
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
        <translation>पहले विवरण पृष्ठ पर GO दबाएँ: वधू (क) वहाँ गणित कुण्डली है।</translation>
    </message>
    <message>
        <source>The groom&apos;s chart cannot be calculated for this birth data.</source>
        <translation>इस जन्म विवरण से वर की कुण्डली की गणना नहीं हो सकती।</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>जन्म फ़ाइलों का फ़ोल्डर खोलें</translation>
    </message>
    <message>
        <source>Open a list of charts</source>
        <translation>कुण्डलियों की सूची खोलें</translation>
    </message>
    <message>
        <source>Birth files (*.csv *.orv *.jhd);;All Files (*)</source>
        <translation>जन्म फ़ाइलें (*.csv *.orv *.jhd);;सभी फ़ाइलें (*)</translation>
    </message>
</context>
</TS>
