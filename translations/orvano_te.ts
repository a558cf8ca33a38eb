<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te_IN">
<context>
    <name>AboutPage</name>
    <message>
        <source>Language:</source>
        <translation>భాష:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>కొత్త భాష తదుపరి ప్రారంభంలో అమలవుతుంది.</translation>
    </message>
    <message>
        <source>Orvano logo</source>
        <translation>ఓర్వానో చిహ్నం</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>నిరాకరణ మరియు కాపీరైట్ ప్రకటన</translation>
    </message>
    <message>
        <source>The help page is in English for now.</source>
        <translation>సహాయ పేజీ ప్రస్తుతం ఆంగ్లంలో మాత్రమే ఉంది.</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>Birth data</source>
        <translation>జనన వివరాలు</translation>
    </message>
    <message>
        <source>Places and zones</source>
        <translation>స్థలాలు, కాల మండలాలు</translation>
    </message>
    <message>
        <source>Charts and printing</source>
        <translation>చక్రాలు, ముద్రణ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ఫైళ్లు</translation>
    </message>
    <message>
        <source>Release 1.0 Aug 2012</source>
        <translation>విడుదల 1.0, 2012</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>నిరాకరణ మరియు కాపీరైట్ ప్రకటన</translation>
    </message>
    <message>
        <source>This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.</source>
        <translation>ఓర్వానో యొక్క ఈ సంచిక లినక్స్ డెస్క్‌టాప్ ప్రోగ్రామ్. ఇది Qt 6 తో Debian 12 మరియు సారూప్య వ్యవస్థలపై, X11 లేదా Wayland లో, లేత మరియు ముదురు రంగు పథకాలలో నడుస్తుంది.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>కీబోర్డ్</translation>
    </message>
</context>
<context>
    <name>BirthTimePage</name>
    <message>
        <source>Chart of the Data page: %1, zone %2, latitude %3, longitude %4. %5</source>
        <translation>వివరాలు పేజీ చక్రం: %1, మండలం %2, అక్షాంశం %3, రేఖాంశం %4. %5</translation>
    </message>
    <message>
        <source>Mapped with the Classic ephemeris, as the natal chart.</source>
        <translation>మూల గణనతో పటించబడింది, జన్మ చక్రం వలె.</translation>
    </message>
    <message>
        <source>%1 (%2 undefined here)</source>
        <translation>%1 (%2 ఇక్కడ నిర్వచించబడలేదు)</translation>
    </message>
    <message>
        <source>Chart of the Data page: none yet</source>
        <translation>వివరాలు పేజీ చక్రం: ఇంకా లేదు</translation>
    </message>
    <message>
        <source>Mapped chart</source>
        <translation>పటించిన చక్రం</translation>
    </message>
    <message>
        <source>Window: ±</source>
        <translation>వ్యవధి: ±</translation>
    </message>
    <message>
        <source> h</source>
        <translation> గం</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>పటం</translation>
    </message>
    <message>
        <source>Window in hours</source>
        <translation>గంటల్లో వ్యవధి</translation>
    </message>
    <message>
        <source>Hours either side of the birth time, 1 to 24</source>
        <translation>జనన సమయానికి ఇరువైపులా గంటలు, 1 నుండి 24</translation>
    </message>
    <message>
        <source>Map the birth time</source>
        <translation>జనన సమయ పటం</translation>
    </message>
    <message>
        <source>Map status</source>
        <translation>పట స్థితి</translation>
    </message>
    <message>
        <source>Birth-time timeline</source>
        <translation>జనన సమయ కాలరేఖ</translation>
    </message>
    <message>
        <source>No chart yet: press GO on the Data page.</source>
        <translation>ఇంకా చక్రం లేదు: వివరాలు పేజీలో GO నొక్కండి.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>లెక్కిస్తోంది...</translation>
    </message>
    <message>
        <source>The map cannot be calculated for this birth data.</source>
        <translation>ఈ జనన వివరాలకు పటం లెక్కించలేము.</translation>
    </message>
    <message>
        <source>, fragile</source>
        <translation>, అస్థిరం</translation>
    </message>
    <message>
        <source>±%1 mapped in %2 ms (%3 calculations); %4 fragile (a change within 5 min); KP cusps: %5</source>
        <translation>±%1 %2 ms లో పటించబడింది (%3 లెక్కలు); %4 అస్థిరం (5 నిమిషాల్లో మార్పు); కేపీ భావ సంధులు: %5</translation>
    </message>
    <message>
        <source>Mapped with the Precise ephemeris, as the natal chart.</source>
        <translation>జాతక చక్రం వలెనే సూక్ష్మ గణనతో చిత్రించబడింది.</translation>
    </message>
</context>
<context>
    <name>CelticDescription</name>
    <message>
        <source>Celtic wheel</source>
        <translation>సెల్టిక్ చక్రం</translation>
    </message>
    <message>
        <source>, tree sign </source>
        <translation>, వృక్ష రాశి </translation>
    </message>
    <message>
        <source>, symbol </source>
        <translation>, చిహ్నం </translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> భాగలు</translation>
    </message>
</context>
<context>
    <name>CelticPage</name>
    <message>
        <source>Celtic wheel</source>
        <translation>సెల్టిక్ చక్రం</translation>
    </message>
    <message>
        <source>Celtic tree picture</source>
        <translation>సెల్టిక్ వృక్ష చిత్రం</translation>
    </message>
    <message>
        <source>Tree sign</source>
        <translation>వృక్ష రాశి</translation>
    </message>
</context>
<context>
    <name>CelticTree</name>
    <message>
        <source>There is no date %1-%2-%3.</source>
        <translation>%1-%2-%3 తేదీ లేదు.</translation>
    </message>
    <message>
        <source>Tree Sign - </source>
        <translation>వృక్ష రాశి - </translation>
    </message>
    <message>
        <source>Symbol is - </source>
        <translation>చిహ్నం - </translation>
    </message>
    <message>
        <source>Tree Reading - </source>
        <translation>వృక్ష ఫలం - </translation>
    </message>
</context>
<context>
    <name>ChartContextMenu</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG చిత్రం (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG చిత్రం (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF పత్రం (*.pdf)</translation>
    </message>
    <message>
        <source>the PNG file could not be saved</source>
        <translation>PNG ఫైలు భద్రపరచలేకపోయాము</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 వ్రాయలేము: %2</translation>
    </message>
</context>
<context>
    <name>ChartListPage</name>
    <message>
        <source>Open &amp;folder...</source>
        <translation>ఫోల్డర్ తెరువు (&amp;F)...</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>జనన ఫైళ్ల ఫోల్డర్ తెరువు</translation>
    </message>
    <message>
        <source>Open &amp;list file...</source>
        <translation>జాబితా ఫైలు తెరువు (&amp;L)...</translation>
    </message>
    <message>
        <source>Open a CSV file of many charts</source>
        <translation>అనేక చక్రాల CSV ఫైలు తెరువు</translation>
    </message>
    <message>
        <source>Search by name, date or place</source>
        <translation>పేరు, తేదీ లేదా స్థలంతో వెతుకు</translation>
    </message>
    <message>
        <source>Search the charts</source>
        <translation>చక్రాలను వెతుకు</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>తేదీ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>సమయం</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>స్థలం</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ఫైలు</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>చక్రాలు</translation>
    </message>
    <message>
        <source>Click a chart, or press Return on it, to open it on the Data page</source>
        <translation>వివరాలు పేజీలో తెరవడానికి చక్రంపై క్లిక్ చేయండి లేదా Return నొక్కండి</translation>
    </message>
    <message>
        <source>Open a folder of birth files (.orv, .jhd, .csv) or a CSV file of charts.</source>
        <translation>జనన ఫైళ్ల (.orv, .jhd, .csv) ఫోల్డర్ లేదా చక్రాల CSV ఫైలు తెరవండి.</translation>
    </message>
    <message numerus="yes">
        <source>%n chart(s) from %1.</source>
        <translation>
            <numerusform>%1 నుండి %n చక్రం.</numerusform>
            <numerusform>%1 నుండి %n చక్రాలు.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation>మొదటి %1 మాత్రమే జాబితాలో ఉన్నాయి.</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read:</source>
        <translation>
            <numerusform>%n చదవలేకపోయాము:</numerusform>
            <numerusform>%n చదవలేకపోయాము:</numerusform>
        </translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>మరో %1.</translation>
    </message>
</context>
<context>
    <name>ChartSheetBirthData</name>
    <message>
        <source>Place: </source>
        <translation>స్థలం: </translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>అక్షాంశం: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>రేఖాంశం: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>తేదీ: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>సమయం: </translation>
    </message>
    <message>
        <source>Zone: </source>
        <translation>మండలం: </translation>
    </message>
    <message>
        <source>Ayanamsa: </source>
        <translation>అయనాంశ: </translation>
    </message>
</context>
<context>
    <name>ChartSheetPrint</name>
    <message>
        <source>Natal Chart</source>
        <translation>జన్మ చక్రం</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>వర్గ చక్రం</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>విశేషాలు</translation>
    </message>
    <message>
        <source>Vimsottari Dasa</source>
        <translation>వింశోత్తరి దశ</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>గ్రహాలు</translation>
    </message>
</context>
<context>
    <name>ChartSignSources</name>
    <message>
        <source>Bhava chart, %1 houses</source>
        <translation>భావ చక్రం, %1 భావాలు</translation>
    </message>
</context>
<context>
    <name>ChartsPage</name>
    <message>
        <source>Precise ephemeris (VSOP87 and ERFA), %1 node</source>
        <translation>సూక్ష్మ గణన (VSOP87, ERFA), %1 రాహువు</translation>
    </message>
    <message>
        <source>Natal Chart</source>
        <translation>జన్మ చక్రం</translation>
    </message>
    <message>
        <source>Transit Chart</source>
        <translation>గోచార చక్రం</translation>
    </message>
    <message>
        <source>Chart titles</source>
        <translation>చక్ర శీర్షికలు</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>జన్మ చక్రం</translation>
    </message>
    <message>
        <source>Transit chart</source>
        <translation>గోచార చక్రం</translation>
    </message>
    <message>
        <source>Divisional chart</source>
        <translation>వర్గ చక్రం</translation>
    </message>
    <message>
        <source>Ephemeris of the natal chart</source>
        <translation>జన్మ చక్ర గణన పద్ధతి</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>దశా శేషం</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>దశా కాలాలు</translation>
    </message>
    <message>
        <source>Maha dasa, antar dasa and the date each period ends</source>
        <translation>మహాదశ, అంతర్దశ, ప్రతి కాలం ముగిసే తేదీ</translation>
    </message>
    <message>
        <source>Ashtak Varga Chart</source>
        <translation>అష్టకవర్గు</translation>
    </message>
    <message>
        <source>Points of each graha in the twelve signs, Aries first, and the total</source>
        <translation>పన్నెండు రాశుల్లో ప్రతి గ్రహ బిందువులు, మేషం మొదలు, మొత్తం</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>వర్గ చక్రం</translation>
    </message>
    <message>
        <source>; Pluto approximate outside %1</source>
        <translation>; %1 బయట ప్లూటో సుమారు</translation>
    </message>
    <message>
        <source>ayanamsa %1</source>
        <translation>అయనాంశ %1</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>BV Raman</source>
        <translation>బి.వి. రామన్</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>లాహిరి (సవరించిన)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>కృష్ణమూర్తి</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>ప్రామాణిక అయనాంశ</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>అయనాంశ</translation>
    </message>
    <message>
        <source>No body&apos;s derived value differs.</source>
        <translation>ఏ గ్రహ ఉత్పన్న విలువా భిన్నంగా లేదు.</translation>
    </message>
    <message>
        <source>%1 derived values differ (marked, in the table under the longitudes); the dasa balance %2; %3 of %4 maha dasa ends differ (marked). In all %5 values and dasa rows differ, the antar dasa rows included, which are not listed.</source>
        <translation>%1 ఉత్పన్న విలువలు భిన్నం (రేఖాంశాల కింది పట్టికలో గుర్తించబడ్డాయి); దశా శేషం %2; %4 లో %3 మహాదశ ముగింపులు భిన్నం (గుర్తించబడ్డాయి). మొత్తం %5 విలువలు, దశ వరుసలు భిన్నం, జాబితాలో లేని అంతర్దశ వరుసలతో సహా.</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>భిన్నంగా ఉంది</translation>
    </message>
    <message>
        <source>is the same</source>
        <translation>అదే</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>పోలిక</translation>
    </message>
    <message>
        <source>Press GO on the Data page to compare its chart under the Classic and the Precise ephemeris.</source>
        <translation>మూల, సూక్ష్మ గణనల్లో చక్రాన్ని పోల్చడానికి వివరాలు పేజీలో GO నొక్కండి.</translation>
    </message>
    <message>
        <source>Longitudes</source>
        <translation>రేఖాంశాలు</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>గ్రహం</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>మూల</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>సూక్ష్మ</translation>
    </message>
    <message>
        <source>Difference (&quot;)</source>
        <translation>తేడా (&quot;)</translation>
    </message>
    <message>
        <source>The ayanamsa and each body&apos;s sidereal longitude, Precise minus Classic in arc seconds</source>
        <translation>అయనాంశ, ప్రతి గ్రహ నిరయన భోగం, సూక్ష్మ మైనస్ మూల, కళా సెకన్లలో</translation>
    </message>
    <message>
        <source>Derived values that differ</source>
        <translation>భిన్నమైన ఉత్పన్న విలువలు</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>విలువ</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>దశా శేషం</translation>
    </message>
    <message>
        <source>Maha dasa ends</source>
        <translation>మహాదశ ముగింపు</translation>
    </message>
    <message>
        <source>Maha Classic</source>
        <translation>మహా సాంప్రదాయ</translation>
    </message>
    <message>
        <source>Ends Classic</source>
        <translation>ముగింపు సాంప్రదాయ</translation>
    </message>
    <message>
        <source>Maha Precise</source>
        <translation>మహా సూక్ష్మ</translation>
    </message>
    <message>
        <source>Ends Precise</source>
        <translation>ముగింపు సూక్ష్మ</translation>
    </message>
    <message>
        <source>Shift (days)</source>
        <translation>మార్పు (రోజులు)</translation>
    </message>
    <message>
        <source>Rows marked with a star differ</source>
        <translation>నక్షత్ర గుర్తున్న వరుసలు భిన్నం</translation>
    </message>
    <message>
        <source>The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, Lahiri Corrected, Krishnamurthy or None on the Data page to compare.</source>
        <translation>సూక్ష్మ గణనలో ప్రామాణిక అయనాంశ లేదు: పోల్చడానికి వివరాలు పేజీలో బి.వి. రామన్, లాహిరి (సవరించిన), కృష్ణమూర్తి లేదా ఏదీ లేదు ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>The Precise ephemeris cannot calculate this chart: %1.</source>
        <translation>సూక్ష్మ గణన ఈ చక్రాన్ని లెక్కించలేదు: %1.</translation>
    </message>
    <message>
        <source>Classic against Precise ephemeris, ayanamsa %1, %2 node: %3</source>
        <translation>మూల వర్సెస్ సూక్ష్మ గణన, అయనాంశ %1, %2 రాహువు: %3</translation>
    </message>
    <message>
        <source>true</source>
        <translation>స్పష్ట</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>మధ్యమ</translation>
    </message>
    <message>
        <source>Dasa balance: Classic %1, Precise %2%3</source>
        <translation>దశా శేషం: మూల %1, సూక్ష్మ %2%3</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Chart of Now - </source>
        <translation>ఇప్పటి చక్రం - </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>చిరునామా</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>వెతుకు</translation>
    </message>
    <message>
        <source>Latitude Longitude</source>
        <translation>అక్షాంశం రేఖాంశం</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>సం.</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>నెల</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>రోజు</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>గంట</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>నిమి</translation>
    </message>
    <message>
        <source>Date / Birth</source>
        <translation>జనన తేదీ</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>కాల మండలం</translation>
    </message>
    <message>
        <source>Hour Correction</source>
        <translation>గంట సవరణ</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>అయనాంశ</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>ప్రామాణిక అయనాంశ</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>బి.వి. రామన్</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>లాహిరి (సవరించిన)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>కృష్ణమూర్తి</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Check here to agree to the disclaimer</source>
        <translation>నిరాకరణకు అంగీకారం</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>నిరాకరణ</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>తెరువు...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>భద్రపరచు...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>సహాయం</translation>
    </message>
    <message>
        <source>Orvano banner</source>
        <translation>ఓర్వానో బ్యానర్</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>అలంకార చిత్రం</translation>
    </message>
    <message>
        <source>Chart of now</source>
        <translation>ఇప్పటి చక్రం</translation>
    </message>
    <message>
        <source>Looks up the latitude, longitude and time zone of the address</source>
        <translation>చిరునామా అక్షాంశం, రేఖాంశం, కాల మండలం వెతుకుతుంది</translation>
    </message>
    <message>
        <source>Ayanamsa of the natal chart; arrow keys choose</source>
        <translation>జన్మ చక్ర అయనాంశ; బాణం కీలతో ఎంచుకోండి</translation>
    </message>
    <message>
        <source>GO can be pressed once this box is ticked</source>
        <translation>ఈ పెట్టె గుర్తించిన తర్వాత GO నొక్కవచ్చు</translation>
    </message>
    <message>
        <source>Shows the disclaimer on the About Orvano page</source>
        <translation>ఓర్వానో గురించి పేజీలో నిరాకరణ చూపిస్తుంది</translation>
    </message>
    <message>
        <source>Checks the birth data, calculates the charts and opens the Charts page</source>
        <translation>జనన వివరాలు సరిచూసి, చక్రాలు లెక్కించి, చక్రాలు పేజీ తెరుస్తుంది</translation>
    </message>
    <message>
        <source>Opens a birth-data file</source>
        <translation>జనన వివరాల ఫైలు తెరుస్తుంది</translation>
    </message>
    <message>
        <source>Saves the birth data to a file</source>
        <translation>జనన వివరాలను ఫైలులో భద్రపరుస్తుంది</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>సహాయ పేజీని తెరుస్తుంది</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Graha</source>
        <translation>గ్రహం</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>రాశ్యాధిపతి</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>నక్షత్రాధిపతి</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>ఉప అధిపతి</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>ఉప-ఉప అధిపతి</translation>
    </message>
    <message>
        <source>Horoscope details</source>
        <translation>జాతక వివరాలు</translation>
    </message>
    <message>
        <source>Planet details</source>
        <translation>గ్రహ వివరాలు</translation>
    </message>
    <message>
        <source>KP lords</source>
        <translation>కేపీ అధిపతులు</translation>
    </message>
    <message>
        <source>The sign, star, sub and sub-sub lord of the Lagna and of each body</source>
        <translation>లగ్నం, ప్రతి గ్రహ రాశి, నక్షత్ర, ఉప, ఉప-ఉప అధిపతులు</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>Please check the latitude, longitude, date, timezone values. Apparently what you entered is not numeric.</source>
        <translation>దయచేసి అక్షాంశం, రేఖాంశం, తేదీ, కాల మండలం సరిచూడండి. మీరు నమోదు చేసినది సంఖ్య కాదని తెలుస్తోంది.</translation>
    </message>
    <message>
        <source>Please check the year value. Range is 1850-2100. </source>
        <translation>దయచేసి సంవత్సరం సరిచూడండి. పరిధి 1850-2100. </translation>
    </message>
    <message>
        <source>Please check the month value. Range is 1-12. </source>
        <translation>దయచేసి నెల సరిచూడండి. పరిధి 1-12. </translation>
    </message>
    <message>
        <source>Please check the day value. Range is 1-[28..31]. </source>
        <translation>దయచేసి రోజు సరిచూడండి. పరిధి 1-[28..31]. </translation>
    </message>
    <message>
        <source>Please check the hour value. Range is 0-24. </source>
        <translation>దయచేసి గంట సరిచూడండి. పరిధి 0-24. </translation>
    </message>
    <message>
        <source>Please check the minute value. Range is 0-59. </source>
        <translation>దయచేసి నిమిషం సరిచూడండి. పరిధి 0-59. </translation>
    </message>
    <message>
        <source>Please check the TZ value. Range is -12.0 to 12.0 </source>
        <translation>దయచేసి కాల మండలం సరిచూడండి. పరిధి -12.0 నుండి 12.0 </translation>
    </message>
    <message>
        <source>Please check the correction value. Range is -2 to 2. </source>
        <translation>దయచేసి సవరణ సరిచూడండి. పరిధి -2 నుండి 2. </translation>
    </message>
    <message>
        <source>Please check the date. %1 does not exist. </source>
        <translation>దయచేసి తేదీ సరిచూడండి. %1 లేదు. </translation>
    </message>
    <message>
        <source>Please check the latitude value. Range is -90 to 90. </source>
        <translation>దయచేసి అక్షాంశం సరిచూడండి. పరిధి -90 నుండి 90. </translation>
    </message>
    <message>
        <source>Please check the longitude value. Range is -180 to 180. </source>
        <translation>దయచేసి రేఖాంశం సరిచూడండి. పరిధి -180 నుండి 180. </translation>
    </message>
</context>
<context>
    <name>EphemerisChoice</name>
    <message>
        <source>Ephemeris</source>
        <translation>గణన పద్ధతి</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>మూల</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>సూక్ష్మ</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>రాహు పాతం</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>మధ్యమ</translation>
    </message>
    <message>
        <source>True</source>
        <translation>స్పష్ట</translation>
    </message>
    <message>
        <source>Classic formulas or the Precise ephemeris for the charts GO calculates; remembered; arrow keys choose</source>
        <translation>GO లెక్కించే చక్రాలకు మూల సూత్రాలు లేదా సూక్ష్మ గణన; గుర్తుంచుకోబడుతుంది; బాణం కీలతో ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Mean or true lunar node of the Precise ephemeris; remembered; arrow keys choose</source>
        <translation>సూక్ష్మ గణన మధ్యమ లేదా స్పష్ట రాహువు; గుర్తుంచుకోబడుతుంది; బాణం కీలతో ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ప్రొఫైల్</translation>
    </message>
    <message>
        <source>Own choice</source>
        <translation>స్వంత ఎంపిక</translation>
    </message>
    <message>
        <source>Settings profile</source>
        <translation>అమరికల ప్రొఫైల్</translation>
    </message>
    <message>
        <source>Sets the ephemeris, ayanamsa and node of a common convention; each can still be changed by itself</source>
        <translation>ఒక సాధారణ సంప్రదాయపు గణన, అయనాంశ, రాహు బిందువులను ఒకేసారి అమర్చుతుంది; ప్రతిదాన్నీ విడిగా మార్చవచ్చు</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>అనుకోని లోపం జరిగింది.</translation>
    </message>
</context>
<context>
    <name>ExplainPage</name>
    <message>
        <source>Paste the longitudes another program shows for this birth, one body a line, such as “Sun 252.5823”, “Moon Sg 12°34′56″” or “Lagna 12 Sag 34”:</source>
        <translation>ఈ జననానికి ఇతర ప్రోగ్రామ్ చూపే భోగాలు అతికించండి, పంక్తికి ఒక గ్రహం, ఉదా. “Sun 252.5823”, “Moon Sg 12°34′56″” లేదా “Lagna 12 Sag 34”:</translation>
    </message>
    <message>
        <source>Values of the other program</source>
        <translation>ఇతర ప్రోగ్రామ్ విలువలు</translation>
    </message>
    <message>
        <source>&amp;Explain the differences</source>
        <translation>తేడాలను వివరించు (&amp;E)</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>గ్రహం</translation>
    </message>
    <message>
        <source>What is left over per body, in arc seconds</source>
        <translation>ప్రతి గ్రహానికి మిగులు, కళా సెకన్లలో</translation>
    </message>
    <message>
        <source>These lines cannot be read:</source>
        <translation>ఈ పంక్తులను చదవలేము:</translation>
    </message>
    <message>
        <source>Paste the values first: one body a line, such as &quot;Sun 252.5823&quot;.</source>
        <translation>ముందుగా విలువలు అతికించండి: పంక్తికి ఒక గ్రహం, ఉదా. &quot;Sun 252.5823&quot;.</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the values are explained against its chart.</source>
        <translation>ముందుగా వివరాలు పేజీలో GO నొక్కండి: విలువలు దాని చక్రంతో వివరించబడతాయి.</translation>
    </message>
    <message>
        <source>Left over</source>
        <translation>మిగిలిన తేడా</translation>
    </message>
    <message>
        <source>%1 dasa start</source>
        <translation>%1 దశ ప్రారంభం</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 రోజులు</translation>
    </message>
</context>
<context>
    <name>FormCreate</name>
    <message>
        <source>Now - Lat:40.68, Lng:-73.95, </source>
        <translation>ఇప్పుడు - అక్షాంశం:40.68, రేఖాంశం:-73.95, </translation>
    </message>
    <message>
        <source>TZ: -5.0, DST: </source>
        <translation>కాల మండలం: -5.0, DST: </translation>
    </message>
</context>
<context>
    <name>GeocodeLookup</name>
    <message>
        <source>Search gave up: no reply within %1 seconds.</source>
        <translation>వెతుకులాట ఆగింది: %1 సెకన్లలో జవాబు లేదు.</translation>
    </message>
</context>
<context>
    <name>GoHandlers</name>
    <message>
        <source>Unknown</source>
        <translation>తెలియదు</translation>
    </message>
</context>
<context>
    <name>HttpFetcher</name>
    <message>
        <source>Cannot open URL %1 (%2)</source>
        <translation>URL %1 తెరవలేము (%2)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP స్థితి %1</translation>
    </message>
    <message>
        <source>another lookup is running</source>
        <translation>మరో వెతుకులాట నడుస్తోంది</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>http లేదా https చిరునామా కాదు</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 సెకన్లలో జవాబు లేదు</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>పేజీలు</translation>
    </message>
    <message>
        <source>Print Chart Sheet</source>
        <translation>చక్ర పత్రం ముద్రించు</translation>
    </message>
</context>
<context>
    <name>MatchHandlers</name>
    <message>
        <source>Print Match</source>
        <translation>పొంతన ముద్రించు</translation>
    </message>
</context>
<context>
    <name>MatchPage</name>
    <message>
        <source>latitude</source>
        <translation>అక్షాంశం</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>రేఖాంశం</translation>
    </message>
    <message>
        <source>year</source>
        <translation>సంవత్సరం</translation>
    </message>
    <message>
        <source>month</source>
        <translation>నెల</translation>
    </message>
    <message>
        <source>day</source>
        <translation>పగలు</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>గంట</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>నిమిషం</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>కాల మండలం</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>సవరణ</translation>
    </message>
    <message>
        <source>The groom&apos;s (B) birth data: </source>
        <translation>వరుని (బి) జనన వివరాలు: </translation>
    </message>
    <message>
        <source> The groom&apos;s %1 box holds no number.</source>
        <translation> వరుని %1 పెట్టెలో సంఖ్య లేదు.</translation>
    </message>
    <message>
        <source>Groom&apos;s </source>
        <translation>వరుని </translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>పేరులేనిది</translation>
    </message>
    <message>
        <source>A (bride): %1</source>
        <translation>ఎ (వధువు): %1</translation>
    </message>
    <message>
        <source>B (groom): %1</source>
        <translation>బి (వరుడు): %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5, zone %6</source>
        <translation>%1-%2-%3 %4:%5, మండలం %6</translation>
    </message>
    <message>
        <source> dosha: none</source>
        <translation> దోషం: లేదు</translation>
    </message>
    <message>
        <source> dosha: present, not cancelled</source>
        <translation> దోషం: ఉంది, రద్దు కాలేదు</translation>
    </message>
    <message>
        <source> dosha: cancelled (</source>
        <translation> దోషం: రద్దు (</translation>
    </message>
    <message>
        <source> (afflicting, lifted)</source>
        <translation> (పీడించే, తొలగింది)</translation>
    </message>
    <message>
        <source> (afflicting)</source>
        <translation> (పీడించే)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Match heading</source>
        <translation>పొంతన శీర్షిక</translation>
    </message>
    <message>
        <source>Birth stars</source>
        <translation>జన్మ నక్షత్రాలు</translation>
    </message>
    <message>
        <source>Birth star</source>
        <translation>జన్మ నక్షత్రం</translation>
    </message>
    <message>
        <source>A (bride)</source>
        <translation>ఎ (వధువు)</translation>
    </message>
    <message>
        <source>B (groom)</source>
        <translation>బి (వరుడు)</translation>
    </message>
    <message>
        <source>Kutas</source>
        <translation>కూటాలు</translation>
    </message>
    <message>
        <source>Kuta</source>
        <translation>కూటం</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>పాయింట్లు</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>గరిష్ఠం</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>అర్థం</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>మొత్తం</translation>
    </message>
    <message>
        <source>Poruthams</source>
        <translation>పొరుత్తాలు</translation>
    </message>
    <message>
        <source>Porutham</source>
        <translation>పొరుత్తం</translation>
    </message>
    <message>
        <source>Agrees</source>
        <translation>సరిపోతుంది</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>నిర్ణయం</translation>
    </message>
    <message>
        <source>Mars check</source>
        <translation>కుజ దోష పరీక్ష</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>కుజుడు</translation>
    </message>
    <message>
        <source>A (bride): the chart calculated by GO on the Data page, which must be pressed first.  B (groom): type the birth data or open a file, then press Match.</source>
        <translation>ఎ (వధువు): వివరాలు పేజీలో GO లెక్కించిన చక్రం, దానిని ముందు నొక్కాలి.  బి (వరుడు): జనన వివరాలు టైప్ చేయండి లేదా ఫైలు తెరవండి, తర్వాత పొంతన నొక్కండి.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>సంవత్సరం</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>నెల</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>రోజు</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>గంట</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>నిమిషం</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>కాల మండలం</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>సవరణ</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>అక్షాంశం</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>రేఖాంశం</translation>
    </message>
    <message>
        <source>Groom&apos;s ayanamsa</source>
        <translation>వరుని అయనాంశ</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>ప్రామాణిక అయనాంశ</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>బి.వి. రామన్</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>లాహిరి (సవరించిన)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>కృష్ణమూర్తి</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>అయనాంశ</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>తెరువు (&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>పొంతన (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ముద్రించు (&amp;P)...</translation>
    </message>
    <message>
        <source>Open the groom&apos;s birth-data file</source>
        <translation>వరుని జనన వివరాల ఫైలు తెరువు</translation>
    </message>
    <message>
        <source>Match status</source>
        <translation>పొంతన స్థితి</translation>
    </message>
    <message>
        <source>Nothing matched yet.</source>
        <translation>ఇంకా ఏదీ సరిపోలలేదు.</translation>
    </message>
    <message>
        <source>The groom&apos;s boxes have changed since the match below: press Match to match them.</source>
        <translation>కింది పొంతన తర్వాత వరుని పెట్టెలు మారాయి: వాటిని పోల్చడానికి పొంతన నొక్కండి.</translation>
    </message>
    <message>
        <source>Match of %1 (A, bride), born %2, and %3 (B, groom), born %4</source>
        <translation>%1 (ఎ, వధువు), జననం %2, మరియు %3 (బి, వరుడు), జననం %4 పొంతన</translation>
    </message>
    <message>
        <source>Matched: %1 and %2.</source>
        <translation>సరిపోలింది: %1, %2.</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>జననం</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>నక్షత్రం</translation>
    </message>
    <message>
        <source> pada </source>
        <translation> పాదం </translation>
    </message>
    <message>
        <source>Rashi</source>
        <translation>రాశి</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>లగ్నం</translation>
    </message>
    <message>
        <source>Rajju</source>
        <translation>రజ్జు</translation>
    </message>
    <message>
        <source>Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.</source>
        <translation>మొత్తం: 36 లో %1.  %2.  %3.  రద్దైన దోషాల తర్వాత: 36 లో %4.</translation>
    </message>
    <message>
        <source>Nadi</source>
        <translation>నాడి</translation>
    </message>
    <message>
        <source>Bhakoot</source>
        <translation>భకూటం</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>అవును</translation>
    </message>
    <message>
        <source>no</source>
        <translation>లేదు</translation>
    </message>
    <message>
        <source>House from </source>
        <translation>భావం — </translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>మినహాయింపులు</translation>
    </message>
    <message>
        <source>Afflicted</source>
        <translation>పీడితం</translation>
    </message>
    <message>
        <source>Poruthams: %1 of 10 agree, %2.  Mars: %3.</source>
        <translation>పొరుత్తాలు: 10 లో %1 సరిపోయాయి, %2.  కుజుడు: %3.</translation>
    </message>
    <message>
        <source>Not matched: %1</source>
        <translation>సరిపోలలేదు: %1</translation>
    </message>
    <message>
        <source>  Below, still the earlier match: %1.</source>
        <translation>  కింద ఇంకా మునుపటి పొంతన: %1.</translation>
    </message>
    <message>
        <source>Nothing matched: the groom&apos;s boxes are empty.</source>
        <translation>పొంతన లేదు: వరుని పెట్టెలు ఖాళీగా ఉన్నాయి.</translation>
    </message>
    <message>
        <source>Horoscope match</source>
        <translation>జాతక పొంతన</translation>
    </message>
</context>
<context>
    <name>MoreCharts</name>
    <message>
        <source>Panel choice</source>
        <translation>ప్యానెల్ ఎంపిక</translation>
    </message>
    <message>
        <source>Bhava chart</source>
        <translation>భావ చక్రం</translation>
    </message>
    <message>
        <source>More divisions</source>
        <translation>ఇతర వర్గాలు</translation>
    </message>
    <message>
        <source>Draws any of the sixteen divisions or the bhava chart in the divisional chart</source>
        <translation>వర్గ చక్రంలో పదహారు వర్గాల్లో ఏదైనా లేదా భావ చక్రం గీస్తుంది</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>భావాలు</translation>
    </message>
    <message>
        <source>House system</source>
        <translation>భావ పద్ధతి</translation>
    </message>
    <message>
        <source>House system of the bhava chart and of the KP tables on the Vargas page</source>
        <translation>భావ చక్రం, వర్గాలు పేజీ కేపీ పట్టికల భావ పద్ధతి</translation>
    </message>
    <message>
        <source>House system note</source>
        <translation>భావ పద్ధతి గమనిక</translation>
    </message>
    <message>
        <source>Divisional chart title</source>
        <translation>వర్గ చక్ర శీర్షిక</translation>
    </message>
</context>
<context>
    <name>OrvFile</name>
    <message>
        <source>Cannot save the file</source>
        <translation>ఫైలు భద్రపరచలేము</translation>
    </message>
    <message>
        <source>It cannot be created.</source>
        <translation>దీనిని సృష్టించలేము.</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>ఫైలు తెరవలేము</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>ఇది సాధారణ ఫైలు కాదు.</translation>
    </message>
    <message>
        <source>It cannot be opened.</source>
        <translation>దీనిని తెరవలేము.</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>ఫైలు చదవలేము</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>దీనిని చదవలేము.</translation>
    </message>
    <message>
        <source>The new file could not take the name; any file of that name is unchanged.</source>
        <translation>కొత్త ఫైలుకు ఆ పేరు ఇవ్వలేకపోయాము; ఆ పేరుగల ఏ ఫైలూ మారలేదు.</translation>
    </message>
    <message>
        <source>Cannot open the file %1</source>
        <translation>%1 ఫైలు తెరవలేము</translation>
    </message>
</context>
<context>
    <name>PageList</name>
    <message>
        <source>Data</source>
        <translation>వివరాలు</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>చక్రాలు</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>విశేషాలు</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>సెల్టిక్</translation>
    </message>
    <message>
        <source>About Orvano</source>
        <translation>ఓర్వానో గురించి</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>పొంతన</translation>
    </message>
    <message>
        <source>Vargas</source>
        <translation>వర్గాలు</translation>
    </message>
    <message>
        <source>Birth time</source>
        <translation>జనన సమయం</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>పోలిక</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>బలం</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>దశలు</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>యోగాలు</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>వర్షఫలం</translation>
    </message>
    <message>
        <source>Charts list</source>
        <translation>చక్రాల జాబితా</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>వివరణ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pancha-vargeeya bala</source>
        <translation>పంచవర్గీయ బలం</translation>
    </message>
    <message>
        <source>kshetra %1, uchcha %2, hadda %3, drekkana %4, navamsa %5</source>
        <translation>క్షేత్ర %1, ఉచ్ఛ %2, హద్దా %3, ద్రేక్కాణ %4, నవాంశ %5</translation>
    </message>
    <message>
        <source>moment</source>
        <translation>క్షణం</translation>
    </message>
    <message>
        <source>today</source>
        <translation>ఈరోజు</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; ఇప్పటికే ఉంది.
దానిని మార్చాలా?</translation>
    </message>
    <message>
        <source>Save image as</source>
        <translation>చిత్రాన్ని ఇలా భద్రపరచు</translation>
    </message>
    <message>
        <source>Birth files (*.orv *.jhd *.csv)</source>
        <translation>జనన ఫైళ్లు (*.orv *.jhd *.csv)</translation>
    </message>
    <message>
        <source>Orvano Files (*.orv)</source>
        <translation>ఓర్వానో ఫైళ్లు (*.orv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Chart Style</source>
        <translation>చక్ర శైలి</translation>
    </message>
    <message>
        <source>South</source>
        <translation>దక్షిణ</translation>
    </message>
    <message>
        <source>North</source>
        <translation>ఉత్తర</translation>
    </message>
    <message>
        <source>East</source>
        <translation>తూర్పు</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>దృష్టులు</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>సూర్యుడు</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>బుధుడు</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>శుక్రుడు</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>కుజుడు</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>గురువు</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>శని</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>చంద్రుడు</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>రాహువు</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>కేతువు</translation>
    </message>
    <message>
        <source>Secondary Chart</source>
        <translation>రెండవ చక్రం</translation>
    </message>
    <message>
        <source>Style of all four charts; arrow keys choose</source>
        <translation>నాలుగు చక్రాల శైలి; బాణం కీలతో ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Planet whose aspects the charts draw; arrow keys choose</source>
        <translation>చక్రాలు గీసే దృష్టుల గ్రహం; బాణం కీలతో ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Division of the divisional chart; arrow keys choose</source>
        <translation>వర్గ చక్ర విభాగం; బాణం కీలతో ఎంచుకోండి</translation>
    </message>
</context>
<context>
    <name>RulingPlanets</name>
    <message>
        <source>day %1, Moon sign %2, Moon star %3, Lagna sign %4, Lagna star %5.</source>
        <translation>వారం %1, చంద్ర రాశి %2, చంద్ర నక్షత్రం %3, లగ్న రాశి %4, లగ్న నక్షత్రం %5.</translation>
    </message>
    <message>
        <source>, zone %1</source>
        <translation>, మండలం %1</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement, %1, at the birth place: %2</source>
        <translation>నిర్ణయ క్షణంలో కేపీ పాలక గ్రహాలు, %1, జనన స్థలంలో: %2</translation>
    </message>
    <message>
        <source>cannot be calculated.</source>
        <translation>లెక్కించలేము.</translation>
    </message>
    <message>
        <source>Ruling planets at birth</source>
        <translation>జనన సమయ పాలక గ్రహాలు</translation>
    </message>
    <message>
        <source>Moment of &amp;judgement (clock of the birth&apos;s zone):</source>
        <translation>నిర్ణయ క్షణం (జనన మండల గడియారం) (&amp;J):</translation>
    </message>
    <message>
        <source>Moment of judgement</source>
        <translation>నిర్ణయ క్షణం</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>ఇప్పుడు (&amp;N)</translation>
    </message>
    <message>
        <source>Judge at the present moment</source>
        <translation>ప్రస్తుత క్షణంలో నిర్ణయించు</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement</source>
        <translation>నిర్ణయ క్షణంలో కేపీ పాలక గ్రహాలు</translation>
    </message>
    <message>
        <source>Ruling planets at birth, %1, at the birth place: %2</source>
        <translation>జనన సమయ పాలక గ్రహాలు, %1, జనన స్థలంలో: %2</translation>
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
        <translation>, అవసరం %1</translation>
    </message>
</context>
<context>
    <name>StrengthPage</name>
    <message>
        <source>Print Strength</source>
        <translation>బలం ముద్రించు</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2, next sunrise %3 (%4).</source>
        <translation>సూర్యోదయం %1, సూర్యాస్తమయం %2, తదుపరి సూర్యోదయం %3 (%4).</translation>
    </message>
    <message>
        <source>No sunrise: %1.</source>
        <translation>సూర్యోదయం లేదు: %1.</translation>
    </message>
    <message>
        <source>Vedic day %1 (lord %2), hora of %3, %4 birth, %5 ghatis since sunrise.</source>
        <translation>వారం %1 (అధిపతి %2), %3 హోర, %4 జననం, సూర్యోదయం నుండి %5 ఘడియలు.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>పగలు</translation>
    </message>
    <message>
        <source>night</source>
        <translation>రాత్రి</translation>
    </message>
    <message>
        <source>%1: %2 rupas, required %3 (BPHS 27); ratio %4, rank %5</source>
        <translation>%1: %2 రూపాలు, అవసరం %3 (BPHS 27); నిష్పత్తి %4, స్థానం %5</translation>
    </message>
    <message>
        <source>%1 Bala</source>
        <translation>%1 బలం</translation>
    </message>
    <message>
        <source>The sum of its sub-parts above</source>
        <translation>పైన ఉప భాగాల మొత్తం</translation>
    </message>
    <message>
        <source>Total (virupas)</source>
        <translation>మొత్తం (విరూపాలు)</translation>
    </message>
    <message>
        <source>The six groups added</source>
        <translation>ఆరు వర్గాల మొత్తం</translation>
    </message>
    <message>
        <source>Rupas</source>
        <translation>రూపాలు</translation>
    </message>
    <message>
        <source>Virupas / 60</source>
        <translation>విరూపాలు / 60</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>అవసరం</translation>
    </message>
    <message>
        <source>Sun 5, Moon 6, Mars 5, Mercury 7, Jupiter 6.5, Venus 5.5, Saturn 5 rupas (BPHS 27)</source>
        <translation>సూర్యుడు 5, చంద్రుడు 6, కుజుడు 5, బుధుడు 7, గురువు 6.5, శుక్రుడు 5.5, శని 5 రూపాలు (BPHS 27)</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>నిష్పత్తి</translation>
    </message>
    <message>
        <source>Rupas / required</source>
        <translation>రూపాలు / అవసరం</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>స్థానం</translation>
    </message>
    <message>
        <source>1 the highest ratio</source>
        <translation>1 = అత్యధిక నిష్పత్తి</translation>
    </message>
    <message>
        <source>Ishta = square root of (Uccha Bala x Cheshta Bala) (BPHS 28)</source>
        <translation>ఇష్ట = (ఉచ్ఛ బలం x చేష్టా బలం) వర్గమూలం (BPHS 28)</translation>
    </message>
    <message>
        <source>Kashta = square root of ((60 - Uccha) x (60 - Cheshta)) (BPHS 28)</source>
        <translation>కష్ట = ((60 - ఉచ్ఛ) x (60 - చేష్టా)) వర్గమూలం (BPHS 28)</translation>
    </message>
    <message>
        <source>Ishta</source>
        <translation>ఇష్ట</translation>
    </message>
    <message>
        <source>Kashta</source>
        <translation>కష్ట</translation>
    </message>
    <message>
        <source>10 virupas for each house away from the house where the sign&apos;s kind is weakest (B.V. Raman, Graha and Bhava Balas, ch. IX)</source>
        <translation>రాశి రకం అత్యంత బలహీనమైన భావం నుండి ప్రతి భావ దూరానికి 10 విరూపాలు (బి.వి. రామన్, గ్రహ, భావ బలాలు, అ. IX)</translation>
    </message>
    <message>
        <source>A quarter of the benefics&apos; aspects on the house&apos;s middle less a quarter of the malefics&apos; (BPHS 26-27)</source>
        <translation>భావ మధ్యంపై శుభ గ్రహ దృష్టుల నాల్గవ భాగం, పాప గ్రహ దృష్టుల నాల్గవ భాగం తీసివేసి (BPHS 26-27)</translation>
    </message>
    <message>
        <source>The Shadbala total of the house&apos;s lord</source>
        <translation>భావాధిపతి మొత్తం షడ్బలం</translation>
    </message>
    <message>
        <source>House %1 in %2 houses: %3 rupas, rank %4</source>
        <translation>భావం %1, %2 భావాల్లో: %3 రూపాలు, స్థానం %4</translation>
    </message>
    <message>
        <source>Bhavadhipati + Dig + Drishti</source>
        <translation>భావాధిపతి + దిక్ + దృష్టి</translation>
    </message>
    <message>
        <source>The planet&apos;s table of bindus, as the Charts page lists it</source>
        <translation>గ్రహ బిందు పట్టిక, చక్రాలు పేజీలో ఉన్నట్లు</translation>
    </message>
    <message>
        <source>Trikona Shodhana: each triplicity loses its smallest count (BPHS 67)</source>
        <translation>త్రికోణ శోధన: ప్రతి త్రికోణం దాని కనిష్ఠ సంఖ్యను కోల్పోతుంది (BPHS 67)</translation>
    </message>
    <message>
        <source>Ekadhipatya Shodhana of the two signs of one lord, by their counts and occupants (BPHS 68)</source>
        <translation>ఒకే అధిపతి రెండు రాశుల ఏకాధిపత్య శోధన, వాటి సంఖ్యలు, స్థిత గ్రహాల ప్రకారం (BPHS 68)</translation>
    </message>
    <message>
        <source>%1 trikona</source>
        <translation>%1 త్రికోణం</translation>
    </message>
    <message>
        <source>%1 ekadhipatya</source>
        <translation>%1 ఏకాధిపత్యం</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>లగ్నం</translation>
    </message>
    <message>
        <source>The Lagna&apos;s own table (BPHS 66)</source>
        <translation>లగ్నం స్వంత పట్టిక (BPHS 66)</translation>
    </message>
    <message>
        <source>Sarva</source>
        <translation>సర్వ</translation>
    </message>
    <message>
        <source>Sarvashtakavarga without the Lagna: the seven planets&apos; tables</source>
        <translation>లగ్నం లేని సర్వాష్టకవర్గు: ఏడు గ్రహాల పట్టికలు</translation>
    </message>
    <message>
        <source>Sarva with Lagna</source>
        <translation>లగ్నంతో సర్వ</translation>
    </message>
    <message>
        <source>Sarvashtakavarga with the Lagna&apos;s own table too</source>
        <translation>లగ్న పట్టికతో సహా సర్వాష్టకవర్గు</translation>
    </message>
    <message>
        <source>Of the doubly reduced table: sign multipliers Ari 7, Tau 10, Gem 8, Can 4, Leo 10, Vir 5, Lib 7, Sco 8, Sag 9, Cap 5, Aqu 11, Pis 12; planet multipliers Jupiter 10, Mars 8, Venus 7, the others 5 (BPHS 69)</source>
        <translation>రెండుసార్లు శోధించిన పట్టిక నుండి: రాశి గుణకాలు మేషం 7, వృషభం 10, మిథునం 8, కర్కాటకం 4, సింహం 10, కన్య 5, తుల 7, వృశ్చికం 8, ధనుస్సు 9, మకరం 5, కుంభం 11, మీనం 12; గ్రహ గుణకాలు గురువు 10, కుజుడు 8, శుక్రుడు 7, ఇతరులు 5 (BPHS 69)</translation>
    </message>
    <message>
        <source>Rasi pinda</source>
        <translation>రాశి పిండం</translation>
    </message>
    <message>
        <source>Graha pinda</source>
        <translation>గ్రహ పిండం</translation>
    </message>
    <message>
        <source>Shodhya pinda</source>
        <translation>శోధ్య పిండం</translation>
    </message>
    <message>
        <source>Rules: Shadbala after BPHS 27 (Cheshta from mean longitudes; Rahu and Ketu aspects %1); houses %2; sunrise by %3; %4 horas; Gulika at the %5 and Mandi at the %6 of Saturn&apos;s part.</source>
        <translation>నియమాలు: BPHS 27 ప్రకారం షడ్బలం (మధ్యమ భోగాల నుండి చేష్టా; రాహు, కేతు దృష్టి %1); భావాలు %2; సూర్యోదయం %3 ప్రకారం; %4 హోరలు; శని భాగం %5 వద్ద గుళిక, %6 వద్ద మాంది.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>బలం</translation>
    </message>
    <message>
        <source>Vedic day</source>
        <translation>వారం</translation>
    </message>
    <message>
        <source>Shadbala against the required minimum (rupas; the line marks the minimum)</source>
        <translation>అవసరమైన కనిష్ఠంతో షడ్బలం (రూపాలు; గీత కనిష్ఠాన్ని చూపుతుంది)</translation>
    </message>
    <message>
        <source>Shadbala picture</source>
        <translation>షడ్బల చిత్రం</translation>
    </message>
    <message>
        <source>rupas</source>
        <translation>రూపాలు</translation>
    </message>
    <message>
        <source>Shadbala sub-parts</source>
        <translation>షడ్బల ఉపభాగాలు</translation>
    </message>
    <message>
        <source>Part (virupas)</source>
        <translation>భాగం (విరూపాలు)</translation>
    </message>
    <message>
        <source>Ishta and Kashta phala (virupas)</source>
        <translation>ఇష్ట, కష్ట ఫలం (విరూపాలు)</translation>
    </message>
    <message>
        <source>Ishta and Kashta</source>
        <translation>ఇష్ట, కష్ట</translation>
    </message>
    <message>
        <source>Bhava Bala of the twelve houses (rupas)</source>
        <translation>పన్నెండు భావాల భావ బలం (రూపాలు)</translation>
    </message>
    <message>
        <source>Bhava Bala picture</source>
        <translation>భావ బల చిత్రం</translation>
    </message>
    <message>
        <source>Bhava Bala</source>
        <translation>భావ బలం</translation>
    </message>
    <message>
        <source>House</source>
        <translation>భావం</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>రాశి</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>అధిపతి</translation>
    </message>
    <message>
        <source>Bhavadhipati</source>
        <translation>భావాధిపతి</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>దిక్</translation>
    </message>
    <message>
        <source>Drishti</source>
        <translation>దృష్టి</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>మొత్తం</translation>
    </message>
    <message>
        <source>Ashtakavarga reduced</source>
        <translation>శోధిత అష్టకవర్గు</translation>
    </message>
    <message>
        <source>Ashtakavarga reductions</source>
        <translation>అష్టకవర్గు శోధనలు</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>పట్టిక</translation>
    </message>
    <message>
        <source>Pindas</source>
        <translation>పిండాలు</translation>
    </message>
    <message>
        <source>Pinda</source>
        <translation>పిండం</translation>
    </message>
    <message>
        <source>Upagrahas</source>
        <translation>ఉపగ్రహాలు</translation>
    </message>
    <message>
        <source>Upagraha</source>
        <translation>ఉపగ్రహం</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>రేఖాంశం</translation>
    </message>
    <message>
        <source>Rules followed</source>
        <translation>పాటించిన నియమాలు</translation>
    </message>
    <message>
        <source>&amp;Print strengths...</source>
        <translation>బలాలు ముద్రించు (&amp;P)...</translation>
    </message>
    <message>
        <source>Print strengths</source>
        <translation>బలాలు ముద్రించు</translation>
    </message>
</context>
<context>
    <name>SunriseLines</name>
    <message>
        <source>Sunrise %1, sunset %2 (upper limb, standard refraction)</source>
        <translation>సూర్యోదయం %1, సూర్యాస్తమయం %2 (పై అంచు, ప్రామాణిక వక్రీభవనం)</translation>
    </message>
    <message>
        <source>No sunrise: %1</source>
        <translation>సూర్యోదయం లేదు: %1</translation>
    </message>
    <message>
        <source>Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise</source>
        <translation>వారం %1, %2 హోర, %3 జననం, సూర్యోదయం నుండి %4 ఘడియలు</translation>
    </message>
    <message>
        <source>day</source>
        <translation>పగలు</translation>
    </message>
    <message>
        <source>night</source>
        <translation>రాత్రి</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>birth %1</source>
        <translation>జననం %1</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>కారకం</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>సమీప మార్పు</translation>
    </message>
    <message>
        <source>  FRAGILE</source>
        <translation>  అస్థిరం</translation>
    </message>
</context>
<context>
    <name>TransitsPart</name>
    <message>
        <source>Transits for:</source>
        <translation>గోచారం:</translation>
    </message>
    <message>
        <source>zone -5.0</source>
        <translation>మండలం -5.0</translation>
    </message>
    <message>
        <source>« Year</source>
        <translation>« సం.</translation>
    </message>
    <message>
        <source>A year back</source>
        <translation>ఒక సంవత్సరం వెనక్కి</translation>
    </message>
    <message>
        <source>« Month</source>
        <translation>« నెల</translation>
    </message>
    <message>
        <source>A month back</source>
        <translation>ఒక నెల వెనక్కి</translation>
    </message>
    <message>
        <source>« Day</source>
        <translation>« రోజు</translation>
    </message>
    <message>
        <source>A day back</source>
        <translation>ఒక రోజు వెనక్కి</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>ఇప్పుడు</translation>
    </message>
    <message>
        <source>Transits now</source>
        <translation>ఇప్పటి గోచారం</translation>
    </message>
    <message>
        <source>Day »</source>
        <translation>రోజు »</translation>
    </message>
    <message>
        <source>A day forward</source>
        <translation>ఒక రోజు ముందుకు</translation>
    </message>
    <message>
        <source>Month »</source>
        <translation>నెల »</translation>
    </message>
    <message>
        <source>A month forward</source>
        <translation>ఒక నెల ముందుకు</translation>
    </message>
    <message>
        <source>Year »</source>
        <translation>సం. »</translation>
    </message>
    <message>
        <source>A year forward</source>
        <translation>ఒక సంవత్సరం ముందుకు</translation>
    </message>
    <message>
        <source>Transit date</source>
        <translation>గోచార తేదీ</translation>
    </message>
    <message>
        <source>Date of the transit chart, on the clock of zone -5.0</source>
        <translation>గోచార చక్ర తేదీ, మండలం -5.0 గడియారం ప్రకారం</translation>
    </message>
    <message>
        <source>Transit time</source>
        <translation>గోచార సమయం</translation>
    </message>
    <message>
        <source>Time of the transit chart, on the clock of zone -5.0</source>
        <translation>గోచార చక్ర సమయం, మండలం -5.0 గడియారం ప్రకారం</translation>
    </message>
    <message>
        <source>Running dasa</source>
        <translation>నడుస్తున్న దశ</translation>
    </message>
    <message>
        <source>Sade sati</source>
        <translation>ఏలినాటి శని</translation>
    </message>
    <message>
        <source>Transiting planets</source>
        <translation>గోచార గ్రహాలు</translation>
    </message>
    <message>
        <source>Sign, houses from the natal Lagna and Moon, and natal Ashtakavarga bindus of each transiting planet</source>
        <translation>ప్రతి గోచార గ్రహ రాశి, జన్మ లగ్నం, చంద్రుని నుండి భావాలు, జన్మ అష్టకవర్గు బిందువులు</translation>
    </message>
    <message>
        <source>Running dasa: the charts are not calculated</source>
        <translation>నడుస్తున్న దశ: చక్రాలు లెక్కించలేదు</translation>
    </message>
</context>
<context>
    <name>VargasPage</name>
    <message>
        <source>Middle</source>
        <translation>మధ్య</translation>
    </message>
    <message>
        <source>Cusp</source>
        <translation>భావ సంధి</translation>
    </message>
    <message>
        <source>KP: cusps and significators, %1 houses.</source>
        <translation>కేపీ: భావ సంధులు, కారకులు, %1 భావాలు.</translation>
    </message>
    <message>
        <source>Each cell is the sign in that division: + exalted (green), - debilitated (red), * own sign (blue). Vimsopaka: the strength over the sixteen divisions, out of 20.</source>
        <translation>ప్రతి గడి ఆ వర్గంలోని రాశి: + ఉచ్ఛ (ఆకుపచ్చ), - నీచ (ఎరుపు), * స్వరాశి (నీలం). వింశోపక: పదహారు వర్గాలపై బలం, 20 లో.</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>గ్రహం</translation>
    </message>
    <message>
        <source>Vimsopaka</source>
        <translation>వింశోపక</translation>
    </message>
    <message>
        <source>Varga table</source>
        <translation>వర్గ పట్టిక</translation>
    </message>
    <message>
        <source>KP house system</source>
        <translation>కేపీ భావ పద్ధతి</translation>
    </message>
    <message>
        <source>KP cusps</source>
        <translation>కేపీ భావ సంధులు</translation>
    </message>
    <message>
        <source>House</source>
        <translation>భావం</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>రాశ్యాధిపతి</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>నక్షత్రాధిపతి</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>ఉప అధిపతి</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>ఉప-ఉప అధిపతి</translation>
    </message>
    <message>
        <source>Begins</source>
        <translation>ప్రారంభం</translation>
    </message>
    <message>
        <source>Significators</source>
        <translation>కారకులు</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>స్థాయి 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>స్థాయి 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>స్థాయి 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>స్థాయి 4</translation>
    </message>
    <message>
        <source>Level 1 the planets in the star of an occupant, 2 the occupants, 3 the planets in the star of the house&apos;s lord, 4 that lord</source>
        <translation>స్థాయి 1 స్థిత గ్రహ నక్షత్రంలోని గ్రహాలు, 2 స్థిత గ్రహాలు, 3 భావాధిపతి నక్షత్రంలోని గ్రహాలు, 4 ఆ అధిపతి</translation>
    </message>
</context>
<context>
    <name>YogasPage</name>
    <message>
        <source>Print Yogas</source>
        <translation>యోగాలను ముద్రించు</translation>
    </message>
    <message>
        <source>Pancha Mahapurusha yogas</source>
        <translation>పంచ మహాపురుష యోగాలు</translation>
    </message>
    <message>
        <source>Raja yogas</source>
        <translation>రాజ యోగాలు</translation>
    </message>
    <message>
        <source>Dhana yogas</source>
        <translation>ధన యోగాలు</translation>
    </message>
    <message>
        <source>Lunar yogas</source>
        <translation>చంద్ర యోగాలు</translation>
    </message>
    <message>
        <source>Solar yogas</source>
        <translation>సూర్య యోగాలు</translation>
    </message>
    <message>
        <source>Nabhasa yogas</source>
        <translation>నాభస యోగాలు</translation>
    </message>
    <message>
        <source>Exchange (Parivartana) yogas</source>
        <translation>పరివర్తన యోగాలు</translation>
    </message>
    <message>
        <source>Viparita Raja yogas</source>
        <translation>విపరీత రాజ యోగాలు</translation>
    </message>
    <message>
        <source>Neecha Bhanga Raja yogas</source>
        <translation>నీచభంగ రాజ యోగాలు</translation>
    </message>
    <message>
        <source>Daridra yogas</source>
        <translation>దరిద్ర యోగాలు</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>దోషాలు</translation>
    </message>
    <message>
        <source>Other yogas</source>
        <translation>ఇతర యోగాలు</translation>
    </message>
    <message>
        <source>Also called:</source>
        <translation>ఇతర పేరు:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>షరతు:</translation>
    </message>
    <message>
        <source>Bodies:</source>
        <translation>గ్రహాలు:</translation>
    </message>
    <message>
        <source>Houses:</source>
        <translation>భావాలు:</translation>
    </message>
    <message>
        <source>Cancellation:</source>
        <translation>భంగం:</translation>
    </message>
    <message>
        <source>none applies</source>
        <translation>ఏదీ వర్తించదు</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>ఫలితం:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>మూలం:</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>రద్దయింది</translation>
    </message>
    <message>
        <source>Yogas found</source>
        <translation>కనుగొన్న యోగాలు</translation>
    </message>
    <message>
        <source>Filter: name, group, body or source</source>
        <translation>వడపోత: పేరు, సమూహం, గ్రహం లేదా మూలం</translation>
    </message>
    <message>
        <source>Filter yogas</source>
        <translation>యోగాలను వడపోయు</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>వడపోత (&amp;F):</translation>
    </message>
    <message>
        <source>Yogas present</source>
        <translation>ఉన్న యోగాలు</translation>
    </message>
    <message>
        <source>Grouped; choosing an entry marks its bodies in the natal chart</source>
        <translation>సమూహాలుగా; ఒకటి ఎంచుకుంటే దాని గ్రహాలు జన్మ చక్రంలో గుర్తించబడతాయి</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>యోగం</translation>
    </message>
    <message>
        <source>Bodies</source>
        <translation>గ్రహాలు</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>భావాలు</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>రద్దయింది</translation>
    </message>
    <message>
        <source>Chosen yoga</source>
        <translation>ఎంచుకున్న యోగం</translation>
    </message>
    <message>
        <source>Natal chart, the chosen yoga&apos;s bodies in brackets</source>
        <translation>జన్మ చక్రం, ఎంచుకున్న యోగ గ్రహాలు బ్రాకెట్లలో</translation>
    </message>
    <message>
        <source>&amp;Print list</source>
        <translation>జాబితా ముద్రించు (&amp;P)</translation>
    </message>
    <message>
        <source>Print the yogas shown</source>
        <translation>చూపిన యోగాలను ముద్రించు</translation>
    </message>
    <message>
        <source>No calculated chart.</source>
        <translation>లెక్కించిన చక్రం లేదు.</translation>
    </message>
    <message>
        <source>%1 of the %2 catalogue entries are present.</source>
        <translation>జాబితాలోని %2 అంశాల్లో %1 ఉన్నాయి.</translation>
    </message>
    <message>
        <source>%1 rule(s) could not be read and were skipped: %2</source>
        <translation>%1 నియమ(ా)లు చదవలేక వదిలివేయబడ్డాయి: %2</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>యోగాలు</translation>
    </message>
</context>
<context>
    <name>orvano::app::AddressAtlas</name>
    <message>
        <source>%1: not in this system&apos;s time-zone database</source>
        <translation>%1: ఈ వ్యవస్థ కాల మండల డేటాబేస్‌లో లేదు</translation>
    </message>
    <message>
        <source>No zone followed: check the zone boxes</source>
        <translation>మండలం లేదు: మండల పెట్టెలు సరిచూడండి</translation>
    </message>
</context>
<context>
    <name>orvano::app::AnnualPage</name>
    <message>
        <source>Completed &amp;years:</source>
        <translation>పూర్తి సంవత్సరాలు (&amp;Y):</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>సంవత్సరం</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>నెల %1</translation>
    </message>
    <message>
        <source>Tithi Pravesha</source>
        <translation>తిథి ప్రవేశం</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>నివేదిక ముద్రించు (&amp;P)...</translation>
    </message>
    <message>
        <source>Office or strength</source>
        <translation>పదవి లేదా బలం</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>గ్రహం</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>మొత్తం</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>భాగాలు</translation>
    </message>
    <message>
        <source>Saham</source>
        <translation>సహమం</translation>
    </message>
    <message>
        <source>Sign and degree</source>
        <translation>రాశి, భాగలు</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>రేఖాంశం</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>యోగం</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>గ్రహాలు</translation>
    </message>
    <message>
        <source>Dasa</source>
        <translation>దశ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>కాలం</translation>
    </message>
    <message>
        <source>Sub-period</source>
        <translation>ఉప కాలం</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ప్రారంభం</translation>
    </message>
    <message>
        <source>End</source>
        <translation>ముగింపు</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>రోజులు</translation>
    </message>
    <message>
        <source>Lords and strengths</source>
        <translation>అధిపతులు, బలాలు</translation>
    </message>
    <message>
        <source>Sahams</source>
        <translation>సహమాలు</translation>
    </message>
    <message>
        <source>Tajaka yogas</source>
        <translation>తాజిక యోగాలు</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>దశలు</translation>
    </message>
    <message>
        <source>Completed years</source>
        <translation>పూర్తి సంవత్సరాలు</translation>
    </message>
    <message>
        <source>The chart of the year that begins at this return of the Sun</source>
        <translation>సూర్యుని ఈ పునరాగమనంతో మొదలయ్యే సంవత్సర చక్రం</translation>
    </message>
    <message>
        <source>Chart of the year</source>
        <translation>సంవత్సర చక్రం</translation>
    </message>
    <message>
        <source>The year, one of its months or the Tithi Pravesha</source>
        <translation>సంవత్సరం, దాని ఒక నెల లేదా తిథి ప్రవేశం</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>నివేదిక ముద్రించు</translation>
    </message>
    <message>
        <source>Moment of the chart</source>
        <translation>చక్రం క్షణం</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>జన్మ చక్రం</translation>
    </message>
    <message>
        <source>Annual chart</source>
        <translation>వర్ష చక్రం</translation>
    </message>
    <message>
        <source>Muntha and lord of the year</source>
        <translation>ముంథా, వర్షాధిపతి</translation>
    </message>
    <message>
        <source>Tables of the year</source>
        <translation>సంవత్సర పట్టికలు</translation>
    </message>
    <message>
        <source>Office-bearers and Pancha-vargeeya bala</source>
        <translation>పదవీధారులు, పంచవర్గీయ బలం</translation>
    </message>
    <message>
        <source>Mudda, Patyayini and Narayana dasas</source>
        <translation>ముద్దా, పాత్యాయిని, నారాయణ దశలు</translation>
    </message>
    <message>
        <source>No annual chart: %1</source>
        <translation>వర్ష చక్రం లేదు: %1</translation>
    </message>
    <message>
        <source>Year %1 begins %2 (birth clock, the Sun at %3); this chart: %4, a %5 chart</source>
        <translation>సంవత్సరం %1 ప్రారంభం %2 (జనన గడియారం, సూర్యుడు %3 వద్ద); ఈ చక్రం: %4, %5 చక్రం</translation>
    </message>
    <message>
        <source>day</source>
        <translation>పగలు</translation>
    </message>
    <message>
        <source>night</source>
        <translation>రాత్రి</translation>
    </message>
    <message>
        <source>Muntha in %1 (house %2 of the annual chart), its lord %3; lord of the year %4</source>
        <translation>ముంథా %1 లో (వర్ష చక్రం భావం %2), దాని అధిపతి %3; వర్షాధిపతి %4</translation>
    </message>
    <message>
        <source>Mudda</source>
        <translation>ముద్దా</translation>
    </message>
    <message>
        <source>Patyayini</source>
        <translation>పాత్యాయిని</translation>
    </message>
    <message>
        <source>Narayana</source>
        <translation>నారాయణ</translation>
    </message>
    <message>
        <source>Annual chart (Tajaka)</source>
        <translation>వర్ష చక్రం (తాజిక)</translation>
    </message>
    <message>
        <source>Print the annual report</source>
        <translation>వార్షిక నివేదిక ముద్రించు</translation>
    </message>
</context>
<context>
    <name>orvano::app::ChartContextMenu</name>
    <message>
        <source>Save image as...</source>
        <translation>చిత్రాన్ని ఇలా భద్రపరచు...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>నకలు</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>ముద్రించు...</translation>
    </message>
    <message>
        <source>Print Chart Sheet...</source>
        <translation>చక్ర పత్రం ముద్రించు...</translation>
    </message>
    <message>
        <source>Please name a .png, .svg or .pdf file.</source>
        <translation>దయచేసి .png, .svg లేదా .pdf ఫైలు పేరు ఇవ్వండి.</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>చక్రం ముద్రించు</translation>
    </message>
</context>
<context>
    <name>orvano::app::DasasPart</name>
    <message>
        <source>Maha dasa</source>
        <translation>మహాదశ</translation>
    </message>
    <message>
        <source>Antar dasa</source>
        <translation>అంతర్దశ</translation>
    </message>
    <message>
        <source>Pratyantar dasa</source>
        <translation>ప్రత్యంతర్దశ</translation>
    </message>
    <message>
        <source>Sookshma dasa</source>
        <translation>సూక్ష్మ దశ</translation>
    </message>
    <message>
        <source>Prana dasa</source>
        <translation>ప్రాణ దశ</translation>
    </message>
    <message>
        <source>Dasa &amp;system:</source>
        <translation>దశా పద్ధతి (&amp;S):</translation>
    </message>
    <message>
        <source>Dasa system</source>
        <translation>దశా పద్ధతి</translation>
    </message>
    <message>
        <source>The systems that apply to this chart are marked &quot;applies&quot;</source>
        <translation>ఈ చక్రానికి వర్తించే పద్ధతులు &quot;వర్తిస్తుంది&quot; అని గుర్తించబడ్డాయి</translation>
    </message>
    <message>
        <source>&amp;Year length:</source>
        <translation>సంవత్సర నిడివి (&amp;Y):</translation>
    </message>
    <message>
        <source>Julian year, 365.25 days</source>
        <translation>జూలియన్ సంవత్సరం, 365.25 రోజులు</translation>
    </message>
    <message>
        <source>Sidereal year, 365.256364 days</source>
        <translation>నాక్షత్ర సంవత్సరం, 365.256364 రోజులు</translation>
    </message>
    <message>
        <source>Savana year, 360 days</source>
        <translation>సావన సంవత్సరం, 360 రోజులు</translation>
    </message>
    <message>
        <source>Year length</source>
        <translation>సంవత్సర నిడివి</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ముద్రించు (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the dasas</source>
        <translation>దశలను ముద్రించు</translation>
    </message>
    <message>
        <source>Whether the system applies</source>
        <translation>పద్ధతి వర్తిస్తుందా</translation>
    </message>
    <message>
        <source>Timeline of the maha dasas</source>
        <translation>మహాదశల కాలరేఖ</translation>
    </message>
    <message>
        <source>Running periods</source>
        <translation>నడుస్తున్న కాలాలు</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>అధిపతి</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ప్రారంభం</translation>
    </message>
    <message>
        <source>End</source>
        <translation>ముగింపు</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>ప్రారంభంలో వయస్సు</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>దశా కాలాలు</translation>
    </message>
    <message>
        <source>Maha dasas; open a row for its periods, down to the prana dasas</source>
        <translation>మహాదశలు; ప్రాణ దశ వరకు కాలాలకు వరుస తెరవండి</translation>
    </message>
    <message>
        <source>Jaimini</source>
        <translation>జైమిని</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>విలువ</translation>
    </message>
    <message>
        <source>Jaimini tables</source>
        <translation>జైమిని పట్టికలు</translation>
    </message>
    <message>
        <source> — applies</source>
        <translation> — వర్తిస్తుంది</translation>
    </message>
    <message>
        <source>. Rules: %1.</source>
        <translation>. నియమాలు: %1.</translation>
    </message>
    <message>
        <source>Running periods: no moment chosen</source>
        <translation>నడుస్తున్న కాలాలు: క్షణం ఎంచుకోలేదు</translation>
    </message>
    <message>
        <source>Running at %1 (the Charts page&apos;s transit moment, on the birth&apos;s clock): %2</source>
        <translation>%1 వద్ద నడుస్తున్నవి (చక్రాలు పేజీ గోచార క్షణం, జనన గడియారంలో): %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>Chara karakas (eight, BPHS ch. 32)</source>
        <translation>చర కారకులు (ఎనిమిది, BPHS అ. 32)</translation>
    </message>
    <message>
        <source>Arudha padas (BPHS ch. 29)</source>
        <translation>ఆరూఢ పదాలు (BPHS అ. 29)</translation>
    </message>
    <message>
        <source>Arudha lagna (A1)</source>
        <translation>ఆరూఢ లగ్నం (A1)</translation>
    </message>
    <message>
        <source>Upapada (A12)</source>
        <translation>ఉపపదం (A12)</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>A%1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2 కు %1</translation>
    </message>
    <message>
        <source>Special lagnas (BPHS ch. 5)</source>
        <translation>ప్రత్యేక లగ్నాలు (BPHS అ. 5)</translation>
    </message>
    <message>
        <source>Bhava lagna</source>
        <translation>భావ లగ్నం</translation>
    </message>
    <message>
        <source>Hora lagna</source>
        <translation>హోరా లగ్నం</translation>
    </message>
    <message>
        <source>Ghati lagna</source>
        <translation>ఘటి లగ్నం</translation>
    </message>
    <message>
        <source>Varnada lagna</source>
        <translation>వర్ణద లగ్నం</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ఏదీ లేదు</translation>
    </message>
    <message>
        <source>no sunrise in the day and a half before the birth</source>
        <translation>జననానికి ముందు ఒకటిన్నర రోజుల్లో సూర్యోదయం లేదు</translation>
    </message>
    <message>
        <source>Argala on the lagna (BPHS ch. 31)</source>
        <translation>లగ్నంపై అర్గళ (BPHS అ. 31)</translation>
    </message>
    <message>
        <source>House %1 against %2</source>
        <translation>భావం %1 వర్సెస్ %2</translation>
    </message>
    <message>
        <source>%1 planets against %2: %3</source>
        <translation>%1 గ్రహాలు వర్సెస్ %2: %3</translation>
    </message>
    <message>
        <source>prevails</source>
        <translation>ప్రబలం</translation>
    </message>
    <message>
        <source>obstructed or none</source>
        <translation>అడ్డగించబడింది లేదా లేదు</translation>
    </message>
</context>
<context>
    <name>orvano::app::PageTabs</name>
    <message>
        <source>Pages</source>
        <translation>పేజీలు</translation>
    </message>
    <message>
        <source>Page %1 of %2; Ctrl+Tab or Ctrl+Page Down and Ctrl+Shift+Tab or Ctrl+Page Up change the page</source>
        <translation>పేజీ %1 / %2; Ctrl+Tab లేదా Ctrl+Page Down, Ctrl+Shift+Tab లేదా Ctrl+Page Up పేజీ మారుస్తాయి</translation>
    </message>
</context>
<context>
    <name>orvano::app::TFormOrvano</name>
    <message>
        <source>Orvano Windows Desktop</source>
        <translation>ఓర్వానో డెస్క్‌టాప్</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the bride (A) is the chart calculated there.</source>
        <translation>ముందుగా వివరాలు పేజీలో GO నొక్కండి: వధువు (ఎ) అక్కడ లెక్కించిన చక్రం.</translation>
    </message>
    <message>
        <source>The groom&apos;s chart cannot be calculated for this birth data.</source>
        <translation>ఈ జనన వివరాలకు వరుని చక్రం లెక్కించలేము.</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>జనన ఫైళ్ల ఫోల్డర్ తెరువు</translation>
    </message>
    <message>
        <source>Open a list of charts</source>
        <translation>చక్రాల జాబితా తెరువు</translation>
    </message>
    <message>
        <source>Birth files (*.csv *.orv *.jhd);;All Files (*)</source>
        <translation>జనన ఫైళ్లు (*.csv *.orv *.jhd);;అన్ని ఫైళ్లు (*)</translation>
    </message>
</context>
</TS>
