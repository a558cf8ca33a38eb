<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta_IN">
<context>
    <name>AboutPage</name>
    <message>
        <source>Language:</source>
        <translation>மொழி:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>புதிய மொழி அடுத்த தொடக்கத்தில் நடைமுறைக்கு வரும்.</translation>
    </message>
    <message>
        <source>Orvano logo</source>
        <translation>ஓர்வானோ சின்னம்</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>பொறுப்புத் துறப்பு மற்றும் பதிப்புரிமை அறிவிப்பு</translation>
    </message>
    <message>
        <source>The help page is in English for now.</source>
        <translation>உதவிப் பக்கம் தற்போது ஆங்கிலத்தில் மட்டும்.</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>Birth data</source>
        <translation>பிறப்பு விவரம்</translation>
    </message>
    <message>
        <source>Places and zones</source>
        <translation>இடங்கள், வலயங்கள்</translation>
    </message>
    <message>
        <source>Charts and printing</source>
        <translation>ஜாதகமும் அச்சும்</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>கோப்பு</translation>
    </message>
    <message>
        <source>Release 1.0 Aug 2012</source>
        <translation>பதிப்பு 1.0, 2012</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>பொறுப்புத் துறப்பு மற்றும் பதிப்புரிமை அறிவிப்பு</translation>
    </message>
    <message>
        <source>This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.</source>
        <translation>ஓர்வானோவின் இந்தப் பதிப்பு லினக்ஸ் டெஸ்க்டாப் நிரல். இது Qt 6 உடன் Debian 12 மற்றும் ஒத்த அமைப்புகளில், X11 அல்லது Wayland இல், வெளிர் மற்றும் இருண்ட வண்ணத் திட்டங்களில் இயங்கும்.</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>விசைப்பலகை</translation>
    </message>
</context>
<context>
    <name>BirthTimePage</name>
    <message>
        <source>Chart of the Data page: %1, zone %2, latitude %3, longitude %4. %5</source>
        <translation>தரவு பக்கத்தின் ஜாதகம்: %1, மண்டலம் %2, அட்சம் %3, தீர்க்கம் %4. %5</translation>
    </message>
    <message>
        <source>Mapped with the Classic ephemeris, as the natal chart.</source>
        <translation>மரபுக் கணிதத்தால் வரைபடமானது, ஜனன ஜாதகம் போல.</translation>
    </message>
    <message>
        <source>%1 (%2 undefined here)</source>
        <translation>%1 (%2 இங்கு வரையறுக்கப்படவில்லை)</translation>
    </message>
    <message>
        <source>Chart of the Data page: none yet</source>
        <translation>தரவு பக்கத்தின் ஜாதகம்: இன்னும் இல்லை</translation>
    </message>
    <message>
        <source>Mapped chart</source>
        <translation>வரைபட ஜாதகம்</translation>
    </message>
    <message>
        <source>Window: ±</source>
        <translation>சாளரம்: ±</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ம</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>வரைபடம்</translation>
    </message>
    <message>
        <source>Window in hours</source>
        <translation>மணிகளில் சாளரம்</translation>
    </message>
    <message>
        <source>Hours either side of the birth time, 1 to 24</source>
        <translation>பிறந்த நேரத்தின் இருபுறமும் மணிகள், 1 முதல் 24</translation>
    </message>
    <message>
        <source>Map the birth time</source>
        <translation>பிறந்த நேர வரைபடம்</translation>
    </message>
    <message>
        <source>Map status</source>
        <translation>வரைபட நிலை</translation>
    </message>
    <message>
        <source>Birth-time timeline</source>
        <translation>பிறந்த நேரக் காலவரிசை</translation>
    </message>
    <message>
        <source>No chart yet: press GO on the Data page.</source>
        <translation>இன்னும் ஜாதகம் இல்லை: தரவு பக்கத்தில் GO அழுத்தவும்.</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>கணக்கிடுகிறது...</translation>
    </message>
    <message>
        <source>The map cannot be calculated for this birth data.</source>
        <translation>இந்தப் பிறப்பு விவரத்திற்கு வரைபடத்தைக் கணிக்க முடியாது.</translation>
    </message>
    <message>
        <source>, fragile</source>
        <translation>, நிலையற்றது</translation>
    </message>
    <message>
        <source>±%1 mapped in %2 ms (%3 calculations); %4 fragile (a change within 5 min); KP cusps: %5</source>
        <translation>±%1 %2 ms இல் வரைபடமானது (%3 கணிப்புகள்); %4 நிலையற்றவை (5 நிமிடத்திற்குள் மாற்றம்); கே.பி. பாவ முனைகள்: %5</translation>
    </message>
    <message>
        <source>Mapped with the Precise ephemeris, as the natal chart.</source>
        <translation>ஜாதகத்தைப் போலவே துல்லிய கணிப்பில் வரையப்பட்டது.</translation>
    </message>
</context>
<context>
    <name>CelticDescription</name>
    <message>
        <source>Celtic wheel</source>
        <translation>செல்டிக் சக்கரம்</translation>
    </message>
    <message>
        <source>, tree sign </source>
        <translation>, மர ராசி </translation>
    </message>
    <message>
        <source>, symbol </source>
        <translation>, சின்னம் </translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> பாகை</translation>
    </message>
</context>
<context>
    <name>CelticPage</name>
    <message>
        <source>Celtic wheel</source>
        <translation>செல்டிக் சக்கரம்</translation>
    </message>
    <message>
        <source>Celtic tree picture</source>
        <translation>செல்டிக் மரப் படம்</translation>
    </message>
    <message>
        <source>Tree sign</source>
        <translation>மர ராசி</translation>
    </message>
</context>
<context>
    <name>CelticTree</name>
    <message>
        <source>There is no date %1-%2-%3.</source>
        <translation>%1-%2-%3 என்ற தேதி இல்லை.</translation>
    </message>
    <message>
        <source>Tree Sign - </source>
        <translation>மர ராசி - </translation>
    </message>
    <message>
        <source>Symbol is - </source>
        <translation>சின்னம் - </translation>
    </message>
    <message>
        <source>Tree Reading - </source>
        <translation>மரப் பலன் - </translation>
    </message>
</context>
<context>
    <name>ChartContextMenu</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG படம் (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG படம் (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF ஆவணம் (*.pdf)</translation>
    </message>
    <message>
        <source>the PNG file could not be saved</source>
        <translation>PNG கோப்பைச் சேமிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 எழுத முடியவில்லை: %2</translation>
    </message>
</context>
<context>
    <name>ChartListPage</name>
    <message>
        <source>Open &amp;folder...</source>
        <translation>அடைவைத் திற (&amp;F)...</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>பிறப்புக் கோப்புகளின் அடைவைத் திற</translation>
    </message>
    <message>
        <source>Open &amp;list file...</source>
        <translation>பட்டியல் கோப்பைத் திற (&amp;L)...</translation>
    </message>
    <message>
        <source>Open a CSV file of many charts</source>
        <translation>பல ஜாதகங்களின் CSV கோப்பைத் திற</translation>
    </message>
    <message>
        <source>Search by name, date or place</source>
        <translation>பெயர், தேதி அல்லது இடத்தால் தேடு</translation>
    </message>
    <message>
        <source>Search the charts</source>
        <translation>ஜாதகங்களைத் தேடு</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>தேதி</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>நேரம்</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>இடம்</translation>
    </message>
    <message>
        <source>File</source>
        <translation>கோப்பு</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>ஜாதகம்</translation>
    </message>
    <message>
        <source>Click a chart, or press Return on it, to open it on the Data page</source>
        <translation>தரவு பக்கத்தில் திறக்க ஜாதகத்தைச் சொடுக்கவும் அல்லது Return அழுத்தவும்</translation>
    </message>
    <message>
        <source>Open a folder of birth files (.orv, .jhd, .csv) or a CSV file of charts.</source>
        <translation>பிறப்புக் கோப்புகளின் (.orv, .jhd, .csv) அடைவை அல்லது ஜாதகங்களின் CSV கோப்பைத் திறக்கவும்.</translation>
    </message>
    <message numerus="yes">
        <source>%n chart(s) from %1.</source>
        <translation>
            <numerusform>%1 இலிருந்து %n ஜாதகம்.</numerusform>
            <numerusform>%1 இலிருந்து %n ஜாதகங்கள்.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation>முதல் %1 மட்டும் பட்டியலிடப்பட்டுள்ளன.</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read:</source>
        <translation>
            <numerusform>%n படிக்க முடியவில்லை:</numerusform>
            <numerusform>%n படிக்க முடியவில்லை:</numerusform>
        </translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>மேலும் %1.</translation>
    </message>
</context>
<context>
    <name>ChartSheetBirthData</name>
    <message>
        <source>Place: </source>
        <translation>இடம்: </translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>அட்சம்: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>தீர்க்கம்: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>தேதி: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>நேரம்: </translation>
    </message>
    <message>
        <source>Zone: </source>
        <translation>மண்டலம்: </translation>
    </message>
    <message>
        <source>Ayanamsa: </source>
        <translation>அயனாம்சம்: </translation>
    </message>
</context>
<context>
    <name>ChartSheetPrint</name>
    <message>
        <source>Natal Chart</source>
        <translation>ஜனன ஜாதகம்</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>வர்க்க ஜாதகம்</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>விவரங்கள்</translation>
    </message>
    <message>
        <source>Vimsottari Dasa</source>
        <translation>விம்சோத்தரி தசை</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>கிரகங்கள்</translation>
    </message>
</context>
<context>
    <name>ChartSignSources</name>
    <message>
        <source>Bhava chart, %1 houses</source>
        <translation>பாவ ஜாதகம், %1 பாவங்கள்</translation>
    </message>
</context>
<context>
    <name>ChartsPage</name>
    <message>
        <source>Precise ephemeris (VSOP87 and ERFA), %1 node</source>
        <translation>துல்லியக் கணிதம் (VSOP87, ERFA), %1 ராகு</translation>
    </message>
    <message>
        <source>Natal Chart</source>
        <translation>ஜனன ஜாதகம்</translation>
    </message>
    <message>
        <source>Transit Chart</source>
        <translation>கோசார ஜாதகம்</translation>
    </message>
    <message>
        <source>Chart titles</source>
        <translation>ஜாதகத் தலைப்புகள்</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>ஜனன ஜாதகம்</translation>
    </message>
    <message>
        <source>Transit chart</source>
        <translation>கோசார ஜாதகம்</translation>
    </message>
    <message>
        <source>Divisional chart</source>
        <translation>வர்க்க ஜாதகம்</translation>
    </message>
    <message>
        <source>Ephemeris of the natal chart</source>
        <translation>ஜனன ஜாதகத்தின் கணித முறை</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>தசா இருப்பு</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>தசா காலங்கள்</translation>
    </message>
    <message>
        <source>Maha dasa, antar dasa and the date each period ends</source>
        <translation>மகா தசை, புத்தி, ஒவ்வொரு காலமும் முடியும் தேதி</translation>
    </message>
    <message>
        <source>Ashtak Varga Chart</source>
        <translation>அஷ்டகவர்க்கம்</translation>
    </message>
    <message>
        <source>Points of each graha in the twelve signs, Aries first, and the total</source>
        <translation>பன்னிரண்டு ராசிகளில் ஒவ்வொரு கிரகத்தின் புள்ளிகள், மேஷம் முதல், மொத்தமும்</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>வர்க்க ஜாதகம்</translation>
    </message>
    <message>
        <source>; Pluto approximate outside %1</source>
        <translation>; %1 க்கு வெளியே புளூட்டோ தோராயமானது</translation>
    </message>
    <message>
        <source>ayanamsa %1</source>
        <translation>அயனாம்சம் %1</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>BV Raman</source>
        <translation>பி.வி. ராமன்</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>லாஹிரி (திருத்திய)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>கிருஷ்ணமூர்த்தி</translation>
    </message>
    <message>
        <source>None</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>நிலையான அயனாம்சம்</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>அயனாம்சம்</translation>
    </message>
    <message>
        <source>No body&apos;s derived value differs.</source>
        <translation>எந்தக் கிரகத்தின் வருவிக்கப்பட்ட மதிப்பும் வேறுபடவில்லை.</translation>
    </message>
    <message>
        <source>%1 derived values differ (marked, in the table under the longitudes); the dasa balance %2; %3 of %4 maha dasa ends differ (marked). In all %5 values and dasa rows differ, the antar dasa rows included, which are not listed.</source>
        <translation>%1 வருவிக்கப்பட்ட மதிப்புகள் வேறுபடுகின்றன (தீர்க்கங்களின் கீழுள்ள அட்டவணையில் குறிக்கப்பட்டுள்ளன); தசா இருப்பு %2; %4 இல் %3 மகா தசை முடிவுகள் வேறுபடுகின்றன (குறிக்கப்பட்டுள்ளன). மொத்தம் %5 மதிப்புகளும் தசா வரிசைகளும் வேறுபடுகின்றன, பட்டியலிடப்படாத புத்தி வரிசைகள் உட்பட.</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>வேறுபடுகிறது</translation>
    </message>
    <message>
        <source>is the same</source>
        <translation>ஒன்றே</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>ஒப்பீடு</translation>
    </message>
    <message>
        <source>Press GO on the Data page to compare its chart under the Classic and the Precise ephemeris.</source>
        <translation>மரபு, துல்லியக் கணிதங்களில் ஜாதகத்தை ஒப்பிட தரவு பக்கத்தில் GO அழுத்தவும்.</translation>
    </message>
    <message>
        <source>Longitudes</source>
        <translation>தீர்க்கங்கள்</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>கிரகம்</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>மரபு</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>துல்லியம்</translation>
    </message>
    <message>
        <source>Difference (&quot;)</source>
        <translation>வேறுபாடு (&quot;)</translation>
    </message>
    <message>
        <source>The ayanamsa and each body&apos;s sidereal longitude, Precise minus Classic in arc seconds</source>
        <translation>அயனாம்சமும் ஒவ்வொரு கிரகத்தின் நிராயன பாகையும், துல்லியம் கழித்தல் மரபு, விநாடிகளில்</translation>
    </message>
    <message>
        <source>Derived values that differ</source>
        <translation>வேறுபடும் வருவிக்கப்பட்ட மதிப்புகள்</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>மதிப்பு</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>தசா இருப்பு</translation>
    </message>
    <message>
        <source>Maha dasa ends</source>
        <translation>மகா தசை முடிவு</translation>
    </message>
    <message>
        <source>Maha Classic</source>
        <translation>மகா பாரம்பரிய</translation>
    </message>
    <message>
        <source>Ends Classic</source>
        <translation>முடிவு பாரம்பரிய</translation>
    </message>
    <message>
        <source>Maha Precise</source>
        <translation>மகா துல்லிய</translation>
    </message>
    <message>
        <source>Ends Precise</source>
        <translation>முடிவு துல்லிய</translation>
    </message>
    <message>
        <source>Shift (days)</source>
        <translation>நகர்வு (நாட்கள்)</translation>
    </message>
    <message>
        <source>Rows marked with a star differ</source>
        <translation>நட்சத்திரக் குறியுள்ள வரிசைகள் வேறுபடுகின்றன</translation>
    </message>
    <message>
        <source>The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, Lahiri Corrected, Krishnamurthy or None on the Data page to compare.</source>
        <translation>துல்லியக் கணிதத்தில் நிலையான அயனாம்சம் இல்லை: ஒப்பிட தரவு பக்கத்தில் பி.வி. ராமன், லாஹிரி (திருத்திய), கிருஷ்ணமூர்த்தி அல்லது எதுவுமில்லை தேர்வு செய்யவும்.</translation>
    </message>
    <message>
        <source>The Precise ephemeris cannot calculate this chart: %1.</source>
        <translation>துல்லியக் கணிதம் இந்த ஜாதகத்தைக் கணிக்க முடியாது: %1.</translation>
    </message>
    <message>
        <source>Classic against Precise ephemeris, ayanamsa %1, %2 node: %3</source>
        <translation>மரபு எதிர் துல்லியக் கணிதம், அயனாம்சம் %1, %2 ராகு: %3</translation>
    </message>
    <message>
        <source>true</source>
        <translation>உண்மை</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>சராசரி</translation>
    </message>
    <message>
        <source>Dasa balance: Classic %1, Precise %2%3</source>
        <translation>தசா இருப்பு: மரபு %1, துல்லியம் %2%3</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Chart of Now - </source>
        <translation>இப்போதைய ஜாதகம் - </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>முகவரி</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>தேடு</translation>
    </message>
    <message>
        <source>Latitude Longitude</source>
        <translation>அட்சம் தீர்க்கம்</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>ஆண்டு</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>மாதம்</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>நாள்</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>மணி</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>நிமி</translation>
    </message>
    <message>
        <source>Date / Birth</source>
        <translation>பிறந்த தேதி</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>நேர வலயம்</translation>
    </message>
    <message>
        <source>Hour Correction</source>
        <translation>மணி திருத்தம்</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>அயனாம்சம்</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>நிலையான அயனாம்சம்</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>பி.வி. ராமன்</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>லாஹிரி (திருத்திய)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>கிருஷ்ணமூர்த்தி</translation>
    </message>
    <message>
        <source>None</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>Check here to agree to the disclaimer</source>
        <translation>மறுப்பை ஏற்க இங்கே குறியிடுக</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>மறுப்பு</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>திற...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>சேமி...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Orvano banner</source>
        <translation>ஓர்வானோ பதாகை</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>அலங்காரப் படம்</translation>
    </message>
    <message>
        <source>Chart of now</source>
        <translation>இப்போதைய ஜாதகம்</translation>
    </message>
    <message>
        <source>Looks up the latitude, longitude and time zone of the address</source>
        <translation>முகவரியின் அட்சம், தீர்க்கம், நேர மண்டலத்தைத் தேடும்</translation>
    </message>
    <message>
        <source>Ayanamsa of the natal chart; arrow keys choose</source>
        <translation>ஜனன ஜாதகத்தின் அயனாம்சம்; அம்புக் குறி விசைகளால் தேர்வு</translation>
    </message>
    <message>
        <source>GO can be pressed once this box is ticked</source>
        <translation>இந்தப் பெட்டி குறியிடப்பட்டதும் GO அழுத்தலாம்</translation>
    </message>
    <message>
        <source>Shows the disclaimer on the About Orvano page</source>
        <translation>ஓர்வானோ பற்றி பக்கத்தில் பொறுப்புத் துறப்பைக் காட்டும்</translation>
    </message>
    <message>
        <source>Checks the birth data, calculates the charts and opens the Charts page</source>
        <translation>பிறப்பு விவரத்தைச் சரிபார்த்து, ஜாதகங்களைக் கணித்து, ஜாதகப் பக்கத்தைத் திறக்கும்</translation>
    </message>
    <message>
        <source>Opens a birth-data file</source>
        <translation>பிறப்பு விவரக் கோப்பைத் திறக்கும்</translation>
    </message>
    <message>
        <source>Saves the birth data to a file</source>
        <translation>பிறப்பு விவரத்தைக் கோப்பில் சேமிக்கும்</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>உதவிப் பக்கத்தைத் திறக்கும்</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Graha</source>
        <translation>கிரகம்</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>ராசி அதிபதி</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>நட்சத்திர அதிபதி</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>உப அதிபதி</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>உப-உப அதிபதி</translation>
    </message>
    <message>
        <source>Horoscope details</source>
        <translation>ஜாதக விவரங்கள்</translation>
    </message>
    <message>
        <source>Planet details</source>
        <translation>கிரக விவரங்கள்</translation>
    </message>
    <message>
        <source>KP lords</source>
        <translation>கே.பி. அதிபதிகள்</translation>
    </message>
    <message>
        <source>The sign, star, sub and sub-sub lord of the Lagna and of each body</source>
        <translation>லக்னம், ஒவ்வொரு கிரகத்தின் ராசி, நட்சத்திர, உப, உப-உப அதிபதிகள்</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>Please check the latitude, longitude, date, timezone values. Apparently what you entered is not numeric.</source>
        <translation>அட்சம், தீர்க்கம், தேதி, நேர மண்டலத்தைச் சரிபார்க்கவும். நீங்கள் உள்ளிட்டது எண் அல்ல எனத் தெரிகிறது.</translation>
    </message>
    <message>
        <source>Please check the year value. Range is 1850-2100. </source>
        <translation>ஆண்டைச் சரிபார்க்கவும். வரம்பு 1850-2100. </translation>
    </message>
    <message>
        <source>Please check the month value. Range is 1-12. </source>
        <translation>மாதத்தைச் சரிபார்க்கவும். வரம்பு 1-12. </translation>
    </message>
    <message>
        <source>Please check the day value. Range is 1-[28..31]. </source>
        <translation>நாளைச் சரிபார்க்கவும். வரம்பு 1-[28..31]. </translation>
    </message>
    <message>
        <source>Please check the hour value. Range is 0-24. </source>
        <translation>மணியைச் சரிபார்க்கவும். வரம்பு 0-24. </translation>
    </message>
    <message>
        <source>Please check the minute value. Range is 0-59. </source>
        <translation>நிமிடத்தைச் சரிபார்க்கவும். வரம்பு 0-59. </translation>
    </message>
    <message>
        <source>Please check the TZ value. Range is -12.0 to 12.0 </source>
        <translation>நேர மண்டலத்தைச் சரிபார்க்கவும். வரம்பு -12.0 முதல் 12.0 </translation>
    </message>
    <message>
        <source>Please check the correction value. Range is -2 to 2. </source>
        <translation>திருத்தத்தைச் சரிபார்க்கவும். வரம்பு -2 முதல் 2. </translation>
    </message>
    <message>
        <source>Please check the date. %1 does not exist. </source>
        <translation>தேதியைச் சரிபார்க்கவும். %1 இல்லை. </translation>
    </message>
    <message>
        <source>Please check the latitude value. Range is -90 to 90. </source>
        <translation>அட்சத்தைச் சரிபார்க்கவும். வரம்பு -90 முதல் 90. </translation>
    </message>
    <message>
        <source>Please check the longitude value. Range is -180 to 180. </source>
        <translation>தீர்க்கத்தைச் சரிபார்க்கவும். வரம்பு -180 முதல் 180. </translation>
    </message>
</context>
<context>
    <name>EphemerisChoice</name>
    <message>
        <source>Ephemeris</source>
        <translation>கணித முறை</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>மரபு</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>துல்லியம்</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>ராகு கணு</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>சராசரி</translation>
    </message>
    <message>
        <source>True</source>
        <translation>உண்மை</translation>
    </message>
    <message>
        <source>Classic formulas or the Precise ephemeris for the charts GO calculates; remembered; arrow keys choose</source>
        <translation>GO கணிக்கும் ஜாதகங்களுக்கு மரபு சூத்திரங்கள் அல்லது துல்லியக் கணிதம்; நினைவில் வைக்கப்படும்; அம்புக் குறி விசைகளால் தேர்வு</translation>
    </message>
    <message>
        <source>Mean or true lunar node of the Precise ephemeris; remembered; arrow keys choose</source>
        <translation>துல்லியக் கணிதத்தின் சராசரி அல்லது உண்மை ராகு; நினைவில் வைக்கப்படும்; அம்புக் குறி விசைகளால் தேர்வு</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>சுயவிவரம்</translation>
    </message>
    <message>
        <source>Own choice</source>
        <translation>சொந்த தேர்வு</translation>
    </message>
    <message>
        <source>Settings profile</source>
        <translation>அமைப்புச் சுயவிவரம்</translation>
    </message>
    <message>
        <source>Sets the ephemeris, ayanamsa and node of a common convention; each can still be changed by itself</source>
        <translation>ஒரு வழக்கமான முறையின் கணிப்பு, அயனாம்சம், ராகு புள்ளி ஆகியவற்றை ஒன்றாக அமைக்கும்; ஒவ்வொன்றையும் தனியாகவும் மாற்றலாம்</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>எதிர்பாராத பிழை ஏற்பட்டது.</translation>
    </message>
</context>
<context>
    <name>ExplainPage</name>
    <message>
        <source>Paste the longitudes another program shows for this birth, one body a line, such as “Sun 252.5823”, “Moon Sg 12°34′56″” or “Lagna 12 Sag 34”:</source>
        <translation>இந்தப் பிறப்புக்கு மற்றொரு நிரல் காட்டும் பாகைகளை ஒட்டவும், வரிக்கு ஒரு கிரகம், எ.கா. “Sun 252.5823”, “Moon Sg 12°34′56″” அல்லது “Lagna 12 Sag 34”:</translation>
    </message>
    <message>
        <source>Values of the other program</source>
        <translation>மற்ற நிரலின் மதிப்புகள்</translation>
    </message>
    <message>
        <source>&amp;Explain the differences</source>
        <translation>வேறுபாடுகளை விளக்கு (&amp;E)</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>கிரகம்</translation>
    </message>
    <message>
        <source>What is left over per body, in arc seconds</source>
        <translation>ஒவ்வொரு கிரகத்திற்கும் மீதம், விநாடிகளில்</translation>
    </message>
    <message>
        <source>These lines cannot be read:</source>
        <translation>இந்த வரிகளைப் படிக்க முடியாது:</translation>
    </message>
    <message>
        <source>Paste the values first: one body a line, such as &quot;Sun 252.5823&quot;.</source>
        <translation>முதலில் மதிப்புகளை ஒட்டவும்: ஒரு வரிக்கு ஒரு கிரகம், எ.கா. &quot;Sun 252.5823&quot;.</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the values are explained against its chart.</source>
        <translation>முதலில் தரவு பக்கத்தில் GO அழுத்தவும்: மதிப்புகள் அதன் ஜாதகத்துடன் விளக்கப்படும்.</translation>
    </message>
    <message>
        <source>Left over</source>
        <translation>மீதி வேறுபாடு</translation>
    </message>
    <message>
        <source>%1 dasa start</source>
        <translation>%1 தசை தொடக்கம்</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 நாட்கள்</translation>
    </message>
</context>
<context>
    <name>FormCreate</name>
    <message>
        <source>Now - Lat:40.68, Lng:-73.95, </source>
        <translation>இப்போது - அட்சம்:40.68, தீர்க்கம்:-73.95, </translation>
    </message>
    <message>
        <source>TZ: -5.0, DST: </source>
        <translation>நேர மண்டலம்: -5.0, DST: </translation>
    </message>
</context>
<context>
    <name>GeocodeLookup</name>
    <message>
        <source>Search gave up: no reply within %1 seconds.</source>
        <translation>தேடல் நின்றது: %1 வினாடிகளில் பதில் இல்லை.</translation>
    </message>
</context>
<context>
    <name>GoHandlers</name>
    <message>
        <source>Unknown</source>
        <translation>தெரியாதது</translation>
    </message>
</context>
<context>
    <name>HttpFetcher</name>
    <message>
        <source>Cannot open URL %1 (%2)</source>
        <translation>URL %1 ஐத் திறக்க முடியவில்லை (%2)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP நிலை %1</translation>
    </message>
    <message>
        <source>another lookup is running</source>
        <translation>மற்றொரு தேடல் நடக்கிறது</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>http அல்லது https முகவரி அல்ல</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 வினாடிகளில் பதில் இல்லை</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>பக்கங்கள்</translation>
    </message>
    <message>
        <source>Print Chart Sheet</source>
        <translation>ஜாதகத் தாளை அச்சிடு</translation>
    </message>
</context>
<context>
    <name>MatchHandlers</name>
    <message>
        <source>Print Match</source>
        <translation>பொருத்தத்தை அச்சிடு</translation>
    </message>
</context>
<context>
    <name>MatchPage</name>
    <message>
        <source>latitude</source>
        <translation>அட்சம்</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>தீர்க்கம்</translation>
    </message>
    <message>
        <source>year</source>
        <translation>ஆண்டு</translation>
    </message>
    <message>
        <source>month</source>
        <translation>மாதம்</translation>
    </message>
    <message>
        <source>day</source>
        <translation>பகல்</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>மணி</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>நிமிடம்</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>நேர மண்டலம்</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>திருத்தம்</translation>
    </message>
    <message>
        <source>The groom&apos;s (B) birth data: </source>
        <translation>மணமகனின் (ஆ) பிறப்பு விவரம்: </translation>
    </message>
    <message>
        <source> The groom&apos;s %1 box holds no number.</source>
        <translation> மணமகனின் %1 பெட்டியில் எண் இல்லை.</translation>
    </message>
    <message>
        <source>Groom&apos;s </source>
        <translation>மணமகனின் </translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>பெயரிடாதது</translation>
    </message>
    <message>
        <source>A (bride): %1</source>
        <translation>அ (மணமகள்): %1</translation>
    </message>
    <message>
        <source>B (groom): %1</source>
        <translation>ஆ (மணமகன்): %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5, zone %6</source>
        <translation>%1-%2-%3 %4:%5, மண்டலம் %6</translation>
    </message>
    <message>
        <source> dosha: none</source>
        <translation> தோஷம்: இல்லை</translation>
    </message>
    <message>
        <source> dosha: present, not cancelled</source>
        <translation> தோஷம்: உள்ளது, ரத்தாகவில்லை</translation>
    </message>
    <message>
        <source> dosha: cancelled (</source>
        <translation> தோஷம்: ரத்து (</translation>
    </message>
    <message>
        <source> (afflicting, lifted)</source>
        <translation> (பாதிக்கும், நீங்கியது)</translation>
    </message>
    <message>
        <source> (afflicting)</source>
        <translation> (பாதிக்கும்)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>Match heading</source>
        <translation>பொருத்தத் தலைப்பு</translation>
    </message>
    <message>
        <source>Birth stars</source>
        <translation>ஜென்ம நட்சத்திரங்கள்</translation>
    </message>
    <message>
        <source>Birth star</source>
        <translation>ஜென்ம நட்சத்திரம்</translation>
    </message>
    <message>
        <source>A (bride)</source>
        <translation>அ (மணமகள்)</translation>
    </message>
    <message>
        <source>B (groom)</source>
        <translation>ஆ (மணமகன்)</translation>
    </message>
    <message>
        <source>Kutas</source>
        <translation>கூடங்கள்</translation>
    </message>
    <message>
        <source>Kuta</source>
        <translation>கூடம்</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>புள்ளிகள்</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>அதிகபட்சம்</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>பொருள்</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>மொத்தம்</translation>
    </message>
    <message>
        <source>Poruthams</source>
        <translation>பொருத்தங்கள்</translation>
    </message>
    <message>
        <source>Porutham</source>
        <translation>பொருத்தம்</translation>
    </message>
    <message>
        <source>Agrees</source>
        <translation>பொருந்துகிறது</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>முடிவு</translation>
    </message>
    <message>
        <source>Mars check</source>
        <translation>செவ்வாய் தோஷச் சோதனை</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>செவ்வாய்</translation>
    </message>
    <message>
        <source>A (bride): the chart calculated by GO on the Data page, which must be pressed first.  B (groom): type the birth data or open a file, then press Match.</source>
        <translation>அ (மணமகள்): தரவு பக்கத்தில் GO கணித்த ஜாதகம்; முதலில் அதை அழுத்தவும்.  ஆ (மணமகன்): பிறப்பு விவரத்தை உள்ளிடவும் அல்லது கோப்பைத் திறந்து, பொருத்து அழுத்தவும்.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>ஆண்டு</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>மாதம்</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>நாள்</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>மணி</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>நிமிடம்</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>நேர மண்டலம்</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>திருத்தம்</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>அட்சம்</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>தீர்க்கம்</translation>
    </message>
    <message>
        <source>Groom&apos;s ayanamsa</source>
        <translation>மணமகனின் அயனாம்சம்</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>நிலையான அயனாம்சம்</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>பி.வி. ராமன்</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>லாஹிரி (திருத்திய)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>கிருஷ்ணமூர்த்தி</translation>
    </message>
    <message>
        <source>None</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>அயனாம்சம்</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>திற (&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>பொருத்து (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>அச்சிடு (&amp;P)...</translation>
    </message>
    <message>
        <source>Open the groom&apos;s birth-data file</source>
        <translation>மணமகனின் பிறப்பு விவரக் கோப்பைத் திற</translation>
    </message>
    <message>
        <source>Match status</source>
        <translation>பொருத்த நிலை</translation>
    </message>
    <message>
        <source>Nothing matched yet.</source>
        <translation>இதுவரை எதுவும் பொருந்தவில்லை.</translation>
    </message>
    <message>
        <source>The groom&apos;s boxes have changed since the match below: press Match to match them.</source>
        <translation>கீழுள்ள பொருத்தத்திற்குப் பின் மணமகனின் பெட்டிகள் மாறின: பொருத்த பொருத்து அழுத்தவும்.</translation>
    </message>
    <message>
        <source>Match of %1 (A, bride), born %2, and %3 (B, groom), born %4</source>
        <translation>%1 (அ, மணமகள்), பிறப்பு %2, மற்றும் %3 (ஆ, மணமகன்), பிறப்பு %4 பொருத்தம்</translation>
    </message>
    <message>
        <source>Matched: %1 and %2.</source>
        <translation>பொருத்தம்: %1 மற்றும் %2.</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>பிறப்பு</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>நட்சத்திரம்</translation>
    </message>
    <message>
        <source> pada </source>
        <translation> பாதம் </translation>
    </message>
    <message>
        <source>Rashi</source>
        <translation>ராசி</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>லக்னம்</translation>
    </message>
    <message>
        <source>Rajju</source>
        <translation>ரஜ்ஜு</translation>
    </message>
    <message>
        <source>Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.</source>
        <translation>மொத்தம்: 36 இல் %1.  %2.  %3.  ரத்தான தோஷங்களுக்குப் பின்: 36 இல் %4.</translation>
    </message>
    <message>
        <source>Nadi</source>
        <translation>நாடி</translation>
    </message>
    <message>
        <source>Bhakoot</source>
        <translation>ராசிக் கூடம்</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>no</source>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>House from </source>
        <translation>பாவம் — </translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>விதிவிலக்குகள்</translation>
    </message>
    <message>
        <source>Afflicted</source>
        <translation>பாதிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Poruthams: %1 of 10 agree, %2.  Mars: %3.</source>
        <translation>பொருத்தங்கள்: 10 இல் %1 பொருந்துகின்றன, %2.  செவ்வாய்: %3.</translation>
    </message>
    <message>
        <source>Not matched: %1</source>
        <translation>பொருந்தவில்லை: %1</translation>
    </message>
    <message>
        <source>  Below, still the earlier match: %1.</source>
        <translation>  கீழே இன்னும் முந்தைய பொருத்தம்: %1.</translation>
    </message>
    <message>
        <source>Nothing matched: the groom&apos;s boxes are empty.</source>
        <translation>பொருத்தம் இல்லை: மணமகனின் பெட்டிகள் காலியாக உள்ளன.</translation>
    </message>
    <message>
        <source>Horoscope match</source>
        <translation>ஜாதகப் பொருத்தம்</translation>
    </message>
</context>
<context>
    <name>MoreCharts</name>
    <message>
        <source>Panel choice</source>
        <translation>பலகைத் தேர்வு</translation>
    </message>
    <message>
        <source>Bhava chart</source>
        <translation>பாவ ஜாதகம்</translation>
    </message>
    <message>
        <source>More divisions</source>
        <translation>மேலும் வர்க்கங்கள்</translation>
    </message>
    <message>
        <source>Draws any of the sixteen divisions or the bhava chart in the divisional chart</source>
        <translation>வர்க்க ஜாதகத்தில் பதினாறு வர்க்கங்களில் ஒன்றையோ பாவ ஜாதகத்தையோ வரையும்</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>பாவங்கள்</translation>
    </message>
    <message>
        <source>House system</source>
        <translation>பாவ முறை</translation>
    </message>
    <message>
        <source>House system of the bhava chart and of the KP tables on the Vargas page</source>
        <translation>பாவ ஜாதகத்தின், வர்க்கப் பக்கக் கே.பி. அட்டவணைகளின் பாவ முறை</translation>
    </message>
    <message>
        <source>House system note</source>
        <translation>பாவ முறைக் குறிப்பு</translation>
    </message>
    <message>
        <source>Divisional chart title</source>
        <translation>வர்க்க ஜாதகத் தலைப்பு</translation>
    </message>
</context>
<context>
    <name>OrvFile</name>
    <message>
        <source>Cannot save the file</source>
        <translation>கோப்பைச் சேமிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>It cannot be created.</source>
        <translation>இதை உருவாக்க முடியாது.</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>கோப்பைத் திறக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>இது சாதாரணக் கோப்பு அல்ல.</translation>
    </message>
    <message>
        <source>It cannot be opened.</source>
        <translation>இதைத் திறக்க முடியாது.</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>கோப்பைப் படிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>இதைப் படிக்க முடியாது.</translation>
    </message>
    <message>
        <source>The new file could not take the name; any file of that name is unchanged.</source>
        <translation>புதிய கோப்புக்கு அந்தப் பெயரைத் தர முடியவில்லை; அந்தப் பெயருள்ள கோப்பு மாறவில்லை.</translation>
    </message>
    <message>
        <source>Cannot open the file %1</source>
        <translation>%1 கோப்பைத் திறக்க முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>PageList</name>
    <message>
        <source>Data</source>
        <translation>தரவு</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>ஜாதகம்</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>விவரங்கள்</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>செல்டிக்</translation>
    </message>
    <message>
        <source>About Orvano</source>
        <translation>ஓர்வானோ பற்றி</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>பொருத்தம்</translation>
    </message>
    <message>
        <source>Vargas</source>
        <translation>வர்க்கங்கள்</translation>
    </message>
    <message>
        <source>Birth time</source>
        <translation>பிறந்த நேரம்</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>ஒப்பீடு</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>பலம்</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>தசைகள்</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>யோகங்கள்</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>வருஷபலன்</translation>
    </message>
    <message>
        <source>Charts list</source>
        <translation>ஜாதகப் பட்டியல்</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>விளக்கம்</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pancha-vargeeya bala</source>
        <translation>பஞ்சவர்க்கீய பலம்</translation>
    </message>
    <message>
        <source>kshetra %1, uchcha %2, hadda %3, drekkana %4, navamsa %5</source>
        <translation>க்ஷேத்திரம் %1, உச்சம் %2, ஹத்தா %3, திரேக்காணம் %4, நவாம்சம் %5</translation>
    </message>
    <message>
        <source>moment</source>
        <translation>கணம்</translation>
    </message>
    <message>
        <source>today</source>
        <translation>இன்று</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; ஏற்கனவே உள்ளது.
அதை மாற்ற வேண்டுமா?</translation>
    </message>
    <message>
        <source>Save image as</source>
        <translation>படத்தை இவ்வாறு சேமி</translation>
    </message>
    <message>
        <source>Birth files (*.orv *.jhd *.csv)</source>
        <translation>பிறப்புக் கோப்புகள் (*.orv *.jhd *.csv)</translation>
    </message>
    <message>
        <source>Orvano Files (*.orv)</source>
        <translation>ஓர்வானோ கோப்புகள் (*.orv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>அனைத்துக் கோப்புகள் (*)</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Chart Style</source>
        <translation>ஜாதக வடிவம்</translation>
    </message>
    <message>
        <source>South</source>
        <translation>தெற்கு</translation>
    </message>
    <message>
        <source>North</source>
        <translation>வடக்கு</translation>
    </message>
    <message>
        <source>East</source>
        <translation>கிழக்கு</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>பார்வைகள்</translation>
    </message>
    <message>
        <source>None</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>சூரியன்</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>புதன்</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>சுக்கிரன்</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>செவ்வாய்</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>குரு</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>சனி</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>சந்திரன்</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>ராகு</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>கேது</translation>
    </message>
    <message>
        <source>Secondary Chart</source>
        <translation>இரண்டாம் ஜாதகம்</translation>
    </message>
    <message>
        <source>Style of all four charts; arrow keys choose</source>
        <translation>நான்கு ஜாதகங்களின் வடிவம்; அம்புக் குறி விசைகளால் தேர்வு</translation>
    </message>
    <message>
        <source>Planet whose aspects the charts draw; arrow keys choose</source>
        <translation>ஜாதகங்கள் வரையும் பார்வையின் கிரகம்; அம்புக் குறி விசைகளால் தேர்வு</translation>
    </message>
    <message>
        <source>Division of the divisional chart; arrow keys choose</source>
        <translation>வர்க்க ஜாதகத்தின் பிரிவு; அம்புக் குறி விசைகளால் தேர்வு</translation>
    </message>
</context>
<context>
    <name>RulingPlanets</name>
    <message>
        <source>day %1, Moon sign %2, Moon star %3, Lagna sign %4, Lagna star %5.</source>
        <translation>வாரம் %1, சந்திர ராசி %2, சந்திர நட்சத்திரம் %3, லக்ன ராசி %4, லக்ன நட்சத்திரம் %5.</translation>
    </message>
    <message>
        <source>, zone %1</source>
        <translation>, மண்டலம் %1</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement, %1, at the birth place: %2</source>
        <translation>தீர்ப்புக் கணத்தின் கே.பி. ஆளும் கிரகங்கள், %1, பிறந்த இடத்தில்: %2</translation>
    </message>
    <message>
        <source>cannot be calculated.</source>
        <translation>கணிக்க முடியாது.</translation>
    </message>
    <message>
        <source>Ruling planets at birth</source>
        <translation>பிறப்பின் ஆளும் கிரகங்கள்</translation>
    </message>
    <message>
        <source>Moment of &amp;judgement (clock of the birth&apos;s zone):</source>
        <translation>தீர்ப்பின் கணம் (பிறப்பு மண்டலக் கடிகாரம்) (&amp;J):</translation>
    </message>
    <message>
        <source>Moment of judgement</source>
        <translation>தீர்ப்பின் கணம்</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>இப்போது (&amp;N)</translation>
    </message>
    <message>
        <source>Judge at the present moment</source>
        <translation>தற்போதைய கணத்தில் தீர்மானி</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement</source>
        <translation>தீர்ப்புக் கணத்தின் கே.பி. ஆளும் கிரகங்கள்</translation>
    </message>
    <message>
        <source>Ruling planets at birth, %1, at the birth place: %2</source>
        <translation>பிறப்பின் ஆளும் கிரகங்கள், %1, பிறந்த இடத்தில்: %2</translation>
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
        <translation>, தேவை %1</translation>
    </message>
</context>
<context>
    <name>StrengthPage</name>
    <message>
        <source>Print Strength</source>
        <translation>பலத்தை அச்சிடு</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2, next sunrise %3 (%4).</source>
        <translation>சூரிய உதயம் %1, அஸ்தமனம் %2, அடுத்த உதயம் %3 (%4).</translation>
    </message>
    <message>
        <source>No sunrise: %1.</source>
        <translation>சூரிய உதயம் இல்லை: %1.</translation>
    </message>
    <message>
        <source>Vedic day %1 (lord %2), hora of %3, %4 birth, %5 ghatis since sunrise.</source>
        <translation>வாரம் %1 (அதிபதி %2), %3 ஹோரை, %4 பிறப்பு, உதயம் முதல் %5 நாழிகை.</translation>
    </message>
    <message>
        <source>day</source>
        <translation>பகல்</translation>
    </message>
    <message>
        <source>night</source>
        <translation>இரவு</translation>
    </message>
    <message>
        <source>%1: %2 rupas, required %3 (BPHS 27); ratio %4, rank %5</source>
        <translation>%1: %2 ரூபம், தேவை %3 (BPHS 27); விகிதம் %4, தரம் %5</translation>
    </message>
    <message>
        <source>%1 Bala</source>
        <translation>%1 பலம்</translation>
    </message>
    <message>
        <source>The sum of its sub-parts above</source>
        <translation>மேலுள்ள உட்பிரிவுகளின் கூட்டு</translation>
    </message>
    <message>
        <source>Total (virupas)</source>
        <translation>மொத்தம் (விரூபம்)</translation>
    </message>
    <message>
        <source>The six groups added</source>
        <translation>ஆறு பிரிவுகளின் கூட்டு</translation>
    </message>
    <message>
        <source>Rupas</source>
        <translation>ரூபம்</translation>
    </message>
    <message>
        <source>Virupas / 60</source>
        <translation>விரூபம் / 60</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>தேவை</translation>
    </message>
    <message>
        <source>Sun 5, Moon 6, Mars 5, Mercury 7, Jupiter 6.5, Venus 5.5, Saturn 5 rupas (BPHS 27)</source>
        <translation>சூரியன் 5, சந்திரன் 6, செவ்வாய் 5, புதன் 7, குரு 6.5, சுக்கிரன் 5.5, சனி 5 ரூபம் (BPHS 27)</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>விகிதம்</translation>
    </message>
    <message>
        <source>Rupas / required</source>
        <translation>ரூபம் / தேவை</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>தரம்</translation>
    </message>
    <message>
        <source>1 the highest ratio</source>
        <translation>1 = அதிக விகிதம்</translation>
    </message>
    <message>
        <source>Ishta = square root of (Uccha Bala x Cheshta Bala) (BPHS 28)</source>
        <translation>இஷ்டம் = (உச்ச பலம் x சேஷ்டா பலம்) இன் வர்க்கமூலம் (BPHS 28)</translation>
    </message>
    <message>
        <source>Kashta = square root of ((60 - Uccha) x (60 - Cheshta)) (BPHS 28)</source>
        <translation>கஷ்டம் = ((60 - உச்சம்) x (60 - சேஷ்டா)) இன் வர்க்கமூலம் (BPHS 28)</translation>
    </message>
    <message>
        <source>Ishta</source>
        <translation>இஷ்டம்</translation>
    </message>
    <message>
        <source>Kashta</source>
        <translation>கஷ்டம்</translation>
    </message>
    <message>
        <source>10 virupas for each house away from the house where the sign&apos;s kind is weakest (B.V. Raman, Graha and Bhava Balas, ch. IX)</source>
        <translation>ராசி வகை மிகப் பலவீனமான பாவத்திலிருந்து ஒவ்வொரு பாவத் தூரத்திற்கும் 10 விரூபம் (பி.வி. ராமன், கிரக, பாவ பலங்கள், அ. IX)</translation>
    </message>
    <message>
        <source>A quarter of the benefics&apos; aspects on the house&apos;s middle less a quarter of the malefics&apos; (BPHS 26-27)</source>
        <translation>பாவ மத்தியின் மீது சுப கிரகப் பார்வைகளின் கால் பங்கு, பாப கிரகப் பார்வைகளின் கால் பங்கு கழித்து (BPHS 26-27)</translation>
    </message>
    <message>
        <source>The Shadbala total of the house&apos;s lord</source>
        <translation>பாவ அதிபதியின் மொத்த ஷட்பலம்</translation>
    </message>
    <message>
        <source>House %1 in %2 houses: %3 rupas, rank %4</source>
        <translation>பாவம் %1, %2 பாவங்களில்: %3 ரூபம், தரம் %4</translation>
    </message>
    <message>
        <source>Bhavadhipati + Dig + Drishti</source>
        <translation>பாவாதிபதி + திக் + திருஷ்டி</translation>
    </message>
    <message>
        <source>The planet&apos;s table of bindus, as the Charts page lists it</source>
        <translation>கிரகத்தின் பிந்து அட்டவணை, ஜாதகப் பக்கத்தில் உள்ளபடி</translation>
    </message>
    <message>
        <source>Trikona Shodhana: each triplicity loses its smallest count (BPHS 67)</source>
        <translation>திரிகோண சோதனை: ஒவ்வொரு திரிகோணமும் அதன் சிறிய எண்ணிக்கையை இழக்கும் (BPHS 67)</translation>
    </message>
    <message>
        <source>Ekadhipatya Shodhana of the two signs of one lord, by their counts and occupants (BPHS 68)</source>
        <translation>ஒரே அதிபதியின் இரு ராசிகளின் ஏகாதிபத்ய சோதனை, அவற்றின் எண்ணிக்கை, உள்ள கிரகங்களால் (BPHS 68)</translation>
    </message>
    <message>
        <source>%1 trikona</source>
        <translation>%1 திரிகோணம்</translation>
    </message>
    <message>
        <source>%1 ekadhipatya</source>
        <translation>%1 ஏகாதிபத்யம்</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>லக்னம்</translation>
    </message>
    <message>
        <source>The Lagna&apos;s own table (BPHS 66)</source>
        <translation>லக்னத்தின் சொந்த அட்டவணை (BPHS 66)</translation>
    </message>
    <message>
        <source>Sarva</source>
        <translation>சர்வ</translation>
    </message>
    <message>
        <source>Sarvashtakavarga without the Lagna: the seven planets&apos; tables</source>
        <translation>லக்னம் இல்லாத சர்வாஷ்டகவர்க்கம்: ஏழு கிரகங்களின் அட்டவணைகள்</translation>
    </message>
    <message>
        <source>Sarva with Lagna</source>
        <translation>லக்னத்துடன் சர்வ</translation>
    </message>
    <message>
        <source>Sarvashtakavarga with the Lagna&apos;s own table too</source>
        <translation>லக்னத்தின் அட்டவணையுடன் சர்வாஷ்டகவர்க்கம்</translation>
    </message>
    <message>
        <source>Of the doubly reduced table: sign multipliers Ari 7, Tau 10, Gem 8, Can 4, Leo 10, Vir 5, Lib 7, Sco 8, Sag 9, Cap 5, Aqu 11, Pis 12; planet multipliers Jupiter 10, Mars 8, Venus 7, the others 5 (BPHS 69)</source>
        <translation>இருமுறை சோதித்த அட்டவணையிலிருந்து: ராசிப் பெருக்கிகள் மேஷம் 7, ரிஷபம் 10, மிதுனம் 8, கடகம் 4, சிம்மம் 10, கன்னி 5, துலாம் 7, விருச்சிகம் 8, தனுசு 9, மகரம் 5, கும்பம் 11, மீனம் 12; கிரகப் பெருக்கிகள் குரு 10, செவ்வாய் 8, சுக்கிரன் 7, மற்றவை 5 (BPHS 69)</translation>
    </message>
    <message>
        <source>Rasi pinda</source>
        <translation>ராசி பிண்டம்</translation>
    </message>
    <message>
        <source>Graha pinda</source>
        <translation>கிரக பிண்டம்</translation>
    </message>
    <message>
        <source>Shodhya pinda</source>
        <translation>சோத்திய பிண்டம்</translation>
    </message>
    <message>
        <source>Rules: Shadbala after BPHS 27 (Cheshta from mean longitudes; Rahu and Ketu aspects %1); houses %2; sunrise by %3; %4 horas; Gulika at the %5 and Mandi at the %6 of Saturn&apos;s part.</source>
        <translation>விதிகள்: BPHS 27 படி ஷட்பலம் (சராசரி பாகைகளிலிருந்து சேஷ்டா; ராகு, கேது பார்வை %1); பாவங்கள் %2; சூரிய உதயம் %3 படி; %4 ஹோரைகள்; சனியின் பகுதியின் %5 இல் குளிகன், %6 இல் மாந்தி.</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>பலம்</translation>
    </message>
    <message>
        <source>Vedic day</source>
        <translation>வாரம்</translation>
    </message>
    <message>
        <source>Shadbala against the required minimum (rupas; the line marks the minimum)</source>
        <translation>தேவையான குறைந்தபட்சத்திற்கு எதிராக ஷட்பலம் (ரூபம்; கோடு குறைந்தபட்சத்தைக் காட்டும்)</translation>
    </message>
    <message>
        <source>Shadbala picture</source>
        <translation>ஷட்பல படம்</translation>
    </message>
    <message>
        <source>rupas</source>
        <translation>ரூபம்</translation>
    </message>
    <message>
        <source>Shadbala sub-parts</source>
        <translation>ஷட்பல உட்பிரிவுகள்</translation>
    </message>
    <message>
        <source>Part (virupas)</source>
        <translation>பகுதி (விரூபம்)</translation>
    </message>
    <message>
        <source>Ishta and Kashta phala (virupas)</source>
        <translation>இஷ்ட, கஷ்ட பலன் (விரூபம்)</translation>
    </message>
    <message>
        <source>Ishta and Kashta</source>
        <translation>இஷ்டமும் கஷ்டமும்</translation>
    </message>
    <message>
        <source>Bhava Bala of the twelve houses (rupas)</source>
        <translation>பன்னிரண்டு பாவங்களின் பாவ பலம் (ரூபம்)</translation>
    </message>
    <message>
        <source>Bhava Bala picture</source>
        <translation>பாவ பலப் படம்</translation>
    </message>
    <message>
        <source>Bhava Bala</source>
        <translation>பாவ பலம்</translation>
    </message>
    <message>
        <source>House</source>
        <translation>பாவம்</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>ராசி</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>அதிபதி</translation>
    </message>
    <message>
        <source>Bhavadhipati</source>
        <translation>பாவாதிபதி</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>திக்</translation>
    </message>
    <message>
        <source>Drishti</source>
        <translation>திருஷ்டி</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>மொத்தம்</translation>
    </message>
    <message>
        <source>Ashtakavarga reduced</source>
        <translation>சோதித்த அஷ்டகவர்க்கம்</translation>
    </message>
    <message>
        <source>Ashtakavarga reductions</source>
        <translation>அஷ்டகவர்க்கச் சோதனைகள்</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>அட்டவணை</translation>
    </message>
    <message>
        <source>Pindas</source>
        <translation>பிண்டங்கள்</translation>
    </message>
    <message>
        <source>Pinda</source>
        <translation>பிண்டம்</translation>
    </message>
    <message>
        <source>Upagrahas</source>
        <translation>உபகிரகங்கள்</translation>
    </message>
    <message>
        <source>Upagraha</source>
        <translation>உபகிரகம்</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>தீர்க்கம்</translation>
    </message>
    <message>
        <source>Rules followed</source>
        <translation>பின்பற்றிய விதிகள்</translation>
    </message>
    <message>
        <source>&amp;Print strengths...</source>
        <translation>பலங்களை அச்சிடு (&amp;P)...</translation>
    </message>
    <message>
        <source>Print strengths</source>
        <translation>பலங்களை அச்சிடு</translation>
    </message>
</context>
<context>
    <name>SunriseLines</name>
    <message>
        <source>Sunrise %1, sunset %2 (upper limb, standard refraction)</source>
        <translation>சூரிய உதயம் %1, அஸ்தமனம் %2 (மேல் விளிம்பு, நிலையான ஒளிவிலகல்)</translation>
    </message>
    <message>
        <source>No sunrise: %1</source>
        <translation>சூரிய உதயம் இல்லை: %1</translation>
    </message>
    <message>
        <source>Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise</source>
        <translation>வாரம் %1, %2 ஹோரை, %3 பிறப்பு, உதயம் முதல் %4 நாழிகை</translation>
    </message>
    <message>
        <source>day</source>
        <translation>பகல்</translation>
    </message>
    <message>
        <source>night</source>
        <translation>இரவு</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>birth %1</source>
        <translation>பிறப்பு %1</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>காரணி</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>அருகிலுள்ள மாற்றம்</translation>
    </message>
    <message>
        <source>  FRAGILE</source>
        <translation>  நிலையற்றது</translation>
    </message>
</context>
<context>
    <name>TransitsPart</name>
    <message>
        <source>Transits for:</source>
        <translation>கோசாரம்:</translation>
    </message>
    <message>
        <source>zone -5.0</source>
        <translation>மண்டலம் -5.0</translation>
    </message>
    <message>
        <source>« Year</source>
        <translation>« ஆண்டு</translation>
    </message>
    <message>
        <source>A year back</source>
        <translation>ஓர் ஆண்டு முன்</translation>
    </message>
    <message>
        <source>« Month</source>
        <translation>« மாதம்</translation>
    </message>
    <message>
        <source>A month back</source>
        <translation>ஒரு மாதம் முன்</translation>
    </message>
    <message>
        <source>« Day</source>
        <translation>« நாள்</translation>
    </message>
    <message>
        <source>A day back</source>
        <translation>ஒரு நாள் முன்</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>இப்போது</translation>
    </message>
    <message>
        <source>Transits now</source>
        <translation>இப்போதைய கோசாரம்</translation>
    </message>
    <message>
        <source>Day »</source>
        <translation>நாள் »</translation>
    </message>
    <message>
        <source>A day forward</source>
        <translation>ஒரு நாள் பின்</translation>
    </message>
    <message>
        <source>Month »</source>
        <translation>மாதம் »</translation>
    </message>
    <message>
        <source>A month forward</source>
        <translation>ஒரு மாதம் பின்</translation>
    </message>
    <message>
        <source>Year »</source>
        <translation>ஆண்டு »</translation>
    </message>
    <message>
        <source>A year forward</source>
        <translation>ஓர் ஆண்டு பின்</translation>
    </message>
    <message>
        <source>Transit date</source>
        <translation>கோசாரத் தேதி</translation>
    </message>
    <message>
        <source>Date of the transit chart, on the clock of zone -5.0</source>
        <translation>கோசார ஜாதகத்தின் தேதி, மண்டலம் -5.0 கடிகாரப்படி</translation>
    </message>
    <message>
        <source>Transit time</source>
        <translation>கோசார நேரம்</translation>
    </message>
    <message>
        <source>Time of the transit chart, on the clock of zone -5.0</source>
        <translation>கோசார ஜாதகத்தின் நேரம், மண்டலம் -5.0 கடிகாரப்படி</translation>
    </message>
    <message>
        <source>Running dasa</source>
        <translation>நடப்பு தசை</translation>
    </message>
    <message>
        <source>Sade sati</source>
        <translation>ஏழரைச் சனி</translation>
    </message>
    <message>
        <source>Transiting planets</source>
        <translation>கோசார கிரகங்கள்</translation>
    </message>
    <message>
        <source>Sign, houses from the natal Lagna and Moon, and natal Ashtakavarga bindus of each transiting planet</source>
        <translation>ஒவ்வொரு கோசார கிரகத்தின் ராசி, ஜனன லக்னம், சந்திரனிலிருந்து பாவங்கள், ஜனன அஷ்டகவர்க்கப் பிந்துக்கள்</translation>
    </message>
    <message>
        <source>Running dasa: the charts are not calculated</source>
        <translation>நடப்பு தசை: ஜாதகங்கள் கணிக்கப்படவில்லை</translation>
    </message>
</context>
<context>
    <name>VargasPage</name>
    <message>
        <source>Middle</source>
        <translation>நடு</translation>
    </message>
    <message>
        <source>Cusp</source>
        <translation>பாவ முனை</translation>
    </message>
    <message>
        <source>KP: cusps and significators, %1 houses.</source>
        <translation>கே.பி.: பாவ முனைகள், காரகர்கள், %1 பாவங்கள்.</translation>
    </message>
    <message>
        <source>Each cell is the sign in that division: + exalted (green), - debilitated (red), * own sign (blue). Vimsopaka: the strength over the sixteen divisions, out of 20.</source>
        <translation>ஒவ்வொரு கலமும் அந்த வர்க்கத்தின் ராசி: + உச்சம் (பச்சை), - நீசம் (சிவப்பு), * சொந்த ராசி (நீலம்). விம்சோபக: பதினாறு வர்க்கங்களின் பலம், 20 இல்.</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>கிரகம்</translation>
    </message>
    <message>
        <source>Vimsopaka</source>
        <translation>விம்சோபக</translation>
    </message>
    <message>
        <source>Varga table</source>
        <translation>வர்க்க அட்டவணை</translation>
    </message>
    <message>
        <source>KP house system</source>
        <translation>கே.பி. பாவ முறை</translation>
    </message>
    <message>
        <source>KP cusps</source>
        <translation>கே.பி. பாவ முனைகள்</translation>
    </message>
    <message>
        <source>House</source>
        <translation>பாவம்</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>ராசி அதிபதி</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>நட்சத்திர அதிபதி</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>உப அதிபதி</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>உப-உப அதிபதி</translation>
    </message>
    <message>
        <source>Begins</source>
        <translation>தொடக்கம்</translation>
    </message>
    <message>
        <source>Significators</source>
        <translation>காரகர்கள்</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>நிலை 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>நிலை 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>நிலை 3</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>நிலை 4</translation>
    </message>
    <message>
        <source>Level 1 the planets in the star of an occupant, 2 the occupants, 3 the planets in the star of the house&apos;s lord, 4 that lord</source>
        <translation>நிலை 1 உள்ள கிரகத்தின் நட்சத்திரத்தில் உள்ள கிரகங்கள், 2 உள்ள கிரகங்கள், 3 பாவ அதிபதியின் நட்சத்திரத்தில் உள்ள கிரகங்கள், 4 அந்த அதிபதி</translation>
    </message>
</context>
<context>
    <name>YogasPage</name>
    <message>
        <source>Print Yogas</source>
        <translation>யோகங்களை அச்சிடு</translation>
    </message>
    <message>
        <source>Pancha Mahapurusha yogas</source>
        <translation>பஞ்ச மகாபுருஷ யோகங்கள்</translation>
    </message>
    <message>
        <source>Raja yogas</source>
        <translation>ராஜ யோகங்கள்</translation>
    </message>
    <message>
        <source>Dhana yogas</source>
        <translation>தன யோகங்கள்</translation>
    </message>
    <message>
        <source>Lunar yogas</source>
        <translation>சந்திர யோகங்கள்</translation>
    </message>
    <message>
        <source>Solar yogas</source>
        <translation>சூரிய யோகங்கள்</translation>
    </message>
    <message>
        <source>Nabhasa yogas</source>
        <translation>நாபஸ யோகங்கள்</translation>
    </message>
    <message>
        <source>Exchange (Parivartana) yogas</source>
        <translation>பரிவர்த்தனை யோகங்கள்</translation>
    </message>
    <message>
        <source>Viparita Raja yogas</source>
        <translation>விபரீத ராஜ யோகங்கள்</translation>
    </message>
    <message>
        <source>Neecha Bhanga Raja yogas</source>
        <translation>நீச பங்க ராஜ யோகங்கள்</translation>
    </message>
    <message>
        <source>Daridra yogas</source>
        <translation>தரித்திர யோகங்கள்</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>தோஷங்கள்</translation>
    </message>
    <message>
        <source>Other yogas</source>
        <translation>பிற யோகங்கள்</translation>
    </message>
    <message>
        <source>Also called:</source>
        <translation>வேறு பெயர்:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>நிபந்தனை:</translation>
    </message>
    <message>
        <source>Bodies:</source>
        <translation>கிரகங்கள்:</translation>
    </message>
    <message>
        <source>Houses:</source>
        <translation>பாவங்கள்:</translation>
    </message>
    <message>
        <source>Cancellation:</source>
        <translation>பங்கம்:</translation>
    </message>
    <message>
        <source>none applies</source>
        <translation>எதுவும் பொருந்தாது</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>பலன்:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>மூலம்:</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>ரத்தானது</translation>
    </message>
    <message>
        <source>Yogas found</source>
        <translation>கண்ட யோகங்கள்</translation>
    </message>
    <message>
        <source>Filter: name, group, body or source</source>
        <translation>வடிகட்டு: பெயர், குழு, கிரகம் அல்லது மூலம்</translation>
    </message>
    <message>
        <source>Filter yogas</source>
        <translation>யோகங்களை வடிகட்டு</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>வடிகட்டு (&amp;F):</translation>
    </message>
    <message>
        <source>Yogas present</source>
        <translation>உள்ள யோகங்கள்</translation>
    </message>
    <message>
        <source>Grouped; choosing an entry marks its bodies in the natal chart</source>
        <translation>குழுவாக; ஒன்றைத் தேர்ந்தால் அதன் கிரகங்கள் ஜனன ஜாதகத்தில் குறிக்கப்படும்</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>யோகம்</translation>
    </message>
    <message>
        <source>Bodies</source>
        <translation>கிரகங்கள்</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>பாவங்கள்</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>ரத்தானது</translation>
    </message>
    <message>
        <source>Chosen yoga</source>
        <translation>தேர்ந்த யோகம்</translation>
    </message>
    <message>
        <source>Natal chart, the chosen yoga&apos;s bodies in brackets</source>
        <translation>ஜனன ஜாதகம், தேர்ந்த யோகத்தின் கிரகங்கள் அடைப்புக்குள்</translation>
    </message>
    <message>
        <source>&amp;Print list</source>
        <translation>பட்டியலை அச்சிடு (&amp;P)</translation>
    </message>
    <message>
        <source>Print the yogas shown</source>
        <translation>காட்டிய யோகங்களை அச்சிடு</translation>
    </message>
    <message>
        <source>No calculated chart.</source>
        <translation>கணித்த ஜாதகம் இல்லை.</translation>
    </message>
    <message>
        <source>%1 of the %2 catalogue entries are present.</source>
        <translation>பட்டியலின் %2 பதிவுகளில் %1 உள்ளன.</translation>
    </message>
    <message>
        <source>%1 rule(s) could not be read and were skipped: %2</source>
        <translation>%1 விதி(கள்) படிக்க முடியாமல் தவிர்க்கப்பட்டன: %2</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>யோகங்கள்</translation>
    </message>
</context>
<context>
    <name>orvano::app::AddressAtlas</name>
    <message>
        <source>%1: not in this system&apos;s time-zone database</source>
        <translation>%1: இந்த அமைப்பின் நேர மண்டலத் தரவுத்தளத்தில் இல்லை</translation>
    </message>
    <message>
        <source>No zone followed: check the zone boxes</source>
        <translation>மண்டலம் இல்லை: மண்டலப் பெட்டிகளைச் சரிபார்க்கவும்</translation>
    </message>
</context>
<context>
    <name>orvano::app::AnnualPage</name>
    <message>
        <source>Completed &amp;years:</source>
        <translation>நிறைவு ஆண்டுகள் (&amp;Y):</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>ஆண்டு</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>மாதம் %1</translation>
    </message>
    <message>
        <source>Tithi Pravesha</source>
        <translation>திதி பிரவேசம்</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>அறிக்கையை அச்சிடு (&amp;P)...</translation>
    </message>
    <message>
        <source>Office or strength</source>
        <translation>பதவி அல்லது பலம்</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>கிரகம்</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>மொத்தம்</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>பகுதிகள்</translation>
    </message>
    <message>
        <source>Saham</source>
        <translation>சஹமம்</translation>
    </message>
    <message>
        <source>Sign and degree</source>
        <translation>ராசியும் பாகையும்</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>தீர்க்கம்</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>யோகம்</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>கிரகங்கள்</translation>
    </message>
    <message>
        <source>Dasa</source>
        <translation>தசை</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>காலம்</translation>
    </message>
    <message>
        <source>Sub-period</source>
        <translation>உப காலம்</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>தொடக்கம்</translation>
    </message>
    <message>
        <source>End</source>
        <translation>முடிவு</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>நாட்கள்</translation>
    </message>
    <message>
        <source>Lords and strengths</source>
        <translation>அதிபதிகளும் பலங்களும்</translation>
    </message>
    <message>
        <source>Sahams</source>
        <translation>சஹமங்கள்</translation>
    </message>
    <message>
        <source>Tajaka yogas</source>
        <translation>தாஜிக யோகங்கள்</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>தசைகள்</translation>
    </message>
    <message>
        <source>Completed years</source>
        <translation>நிறைவு ஆண்டுகள்</translation>
    </message>
    <message>
        <source>The chart of the year that begins at this return of the Sun</source>
        <translation>சூரியனின் இந்தத் திரும்புதலில் தொடங்கும் ஆண்டின் ஜாதகம்</translation>
    </message>
    <message>
        <source>Chart of the year</source>
        <translation>ஆண்டின் ஜாதகம்</translation>
    </message>
    <message>
        <source>The year, one of its months or the Tithi Pravesha</source>
        <translation>ஆண்டு, அதன் ஒரு மாதம் அல்லது திதி பிரவேசம்</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>அறிக்கையை அச்சிடு</translation>
    </message>
    <message>
        <source>Moment of the chart</source>
        <translation>ஜாதகத்தின் கணம்</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>ஜனன ஜாதகம்</translation>
    </message>
    <message>
        <source>Annual chart</source>
        <translation>வருஷ ஜாதகம்</translation>
    </message>
    <message>
        <source>Muntha and lord of the year</source>
        <translation>முந்தாவும் வருஷாதிபதியும்</translation>
    </message>
    <message>
        <source>Tables of the year</source>
        <translation>ஆண்டின் அட்டவணைகள்</translation>
    </message>
    <message>
        <source>Office-bearers and Pancha-vargeeya bala</source>
        <translation>பதவியாளர்களும் பஞ்சவர்க்கீய பலமும்</translation>
    </message>
    <message>
        <source>Mudda, Patyayini and Narayana dasas</source>
        <translation>முத்தா, பாத்யாயினி, நாராயண தசைகள்</translation>
    </message>
    <message>
        <source>No annual chart: %1</source>
        <translation>வருஷ ஜாதகம் இல்லை: %1</translation>
    </message>
    <message>
        <source>Year %1 begins %2 (birth clock, the Sun at %3); this chart: %4, a %5 chart</source>
        <translation>ஆண்டு %1 தொடக்கம் %2 (பிறப்புக் கடிகாரம், சூரியன் %3 இல்); இந்த ஜாதகம்: %4, %5 ஜாதகம்</translation>
    </message>
    <message>
        <source>day</source>
        <translation>பகல்</translation>
    </message>
    <message>
        <source>night</source>
        <translation>இரவு</translation>
    </message>
    <message>
        <source>Muntha in %1 (house %2 of the annual chart), its lord %3; lord of the year %4</source>
        <translation>முந்தா %1 இல் (வருஷ ஜாதகத்தின் பாவம் %2), அதன் அதிபதி %3; வருஷாதிபதி %4</translation>
    </message>
    <message>
        <source>Mudda</source>
        <translation>முத்தா</translation>
    </message>
    <message>
        <source>Patyayini</source>
        <translation>பாத்யாயினி</translation>
    </message>
    <message>
        <source>Narayana</source>
        <translation>நாராயண</translation>
    </message>
    <message>
        <source>Annual chart (Tajaka)</source>
        <translation>வருஷ ஜாதகம் (தாஜிகம்)</translation>
    </message>
    <message>
        <source>Print the annual report</source>
        <translation>வருஷ அறிக்கையை அச்சிடு</translation>
    </message>
</context>
<context>
    <name>orvano::app::ChartContextMenu</name>
    <message>
        <source>Save image as...</source>
        <translation>படத்தை இவ்வாறு சேமி...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>நகலெடு</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>அச்சிடு...</translation>
    </message>
    <message>
        <source>Print Chart Sheet...</source>
        <translation>ஜாதகத் தாளை அச்சிடு...</translation>
    </message>
    <message>
        <source>Please name a .png, .svg or .pdf file.</source>
        <translation>தயவுசெய்து .png, .svg அல்லது .pdf கோப்புப் பெயர் தரவும்.</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>ஜாதகத்தை அச்சிடு</translation>
    </message>
</context>
<context>
    <name>orvano::app::DasasPart</name>
    <message>
        <source>Maha dasa</source>
        <translation>மகா தசை</translation>
    </message>
    <message>
        <source>Antar dasa</source>
        <translation>புத்தி</translation>
    </message>
    <message>
        <source>Pratyantar dasa</source>
        <translation>அந்தரம்</translation>
    </message>
    <message>
        <source>Sookshma dasa</source>
        <translation>சூட்சும தசை</translation>
    </message>
    <message>
        <source>Prana dasa</source>
        <translation>பிராண தசை</translation>
    </message>
    <message>
        <source>Dasa &amp;system:</source>
        <translation>தசா முறை (&amp;S):</translation>
    </message>
    <message>
        <source>Dasa system</source>
        <translation>தசா முறை</translation>
    </message>
    <message>
        <source>The systems that apply to this chart are marked &quot;applies&quot;</source>
        <translation>இந்த ஜாதகத்திற்குப் பொருந்தும் முறைகள் &quot;பொருந்தும்&quot; எனக் குறிக்கப்பட்டுள்ளன</translation>
    </message>
    <message>
        <source>&amp;Year length:</source>
        <translation>ஆண்டின் நீளம் (&amp;Y):</translation>
    </message>
    <message>
        <source>Julian year, 365.25 days</source>
        <translation>ஜூலியன் ஆண்டு, 365.25 நாட்கள்</translation>
    </message>
    <message>
        <source>Sidereal year, 365.256364 days</source>
        <translation>நட்சத்திர ஆண்டு, 365.256364 நாட்கள்</translation>
    </message>
    <message>
        <source>Savana year, 360 days</source>
        <translation>சாவன ஆண்டு, 360 நாட்கள்</translation>
    </message>
    <message>
        <source>Year length</source>
        <translation>ஆண்டின் நீளம்</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>அச்சிடு (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the dasas</source>
        <translation>தசைகளை அச்சிடு</translation>
    </message>
    <message>
        <source>Whether the system applies</source>
        <translation>முறை பொருந்துமா</translation>
    </message>
    <message>
        <source>Timeline of the maha dasas</source>
        <translation>மகா தசைகளின் காலவரிசை</translation>
    </message>
    <message>
        <source>Running periods</source>
        <translation>நடப்புக் காலங்கள்</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>அதிபதி</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>தொடக்கம்</translation>
    </message>
    <message>
        <source>End</source>
        <translation>முடிவு</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>தொடக்கத்தில் வயது</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>தசா காலங்கள்</translation>
    </message>
    <message>
        <source>Maha dasas; open a row for its periods, down to the prana dasas</source>
        <translation>மகா தசைகள்; பிராண தசை வரை காலங்களுக்கு வரிசையைத் திறக்கவும்</translation>
    </message>
    <message>
        <source>Jaimini</source>
        <translation>ஜைமினி</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>மதிப்பு</translation>
    </message>
    <message>
        <source>Jaimini tables</source>
        <translation>ஜைமினி அட்டவணைகள்</translation>
    </message>
    <message>
        <source> — applies</source>
        <translation> — பொருந்தும்</translation>
    </message>
    <message>
        <source>. Rules: %1.</source>
        <translation>. விதிகள்: %1.</translation>
    </message>
    <message>
        <source>Running periods: no moment chosen</source>
        <translation>நடப்புக் காலங்கள்: கணம் தேர்வு செய்யப்படவில்லை</translation>
    </message>
    <message>
        <source>Running at %1 (the Charts page&apos;s transit moment, on the birth&apos;s clock): %2</source>
        <translation>%1 இல் நடப்பு (ஜாதகப் பக்கக் கோசாரக் கணம், பிறப்புக் கடிகாரப்படி): %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>Chara karakas (eight, BPHS ch. 32)</source>
        <translation>சர காரகர்கள் (எட்டு, BPHS அ. 32)</translation>
    </message>
    <message>
        <source>Arudha padas (BPHS ch. 29)</source>
        <translation>ஆரூட பதங்கள் (BPHS அ. 29)</translation>
    </message>
    <message>
        <source>Arudha lagna (A1)</source>
        <translation>ஆரூட லக்னம் (A1)</translation>
    </message>
    <message>
        <source>Upapada (A12)</source>
        <translation>உபபதம் (A12)</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>A%1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2 க்கு %1</translation>
    </message>
    <message>
        <source>Special lagnas (BPHS ch. 5)</source>
        <translation>சிறப்பு லக்னங்கள் (BPHS அ. 5)</translation>
    </message>
    <message>
        <source>Bhava lagna</source>
        <translation>பாவ லக்னம்</translation>
    </message>
    <message>
        <source>Hora lagna</source>
        <translation>ஹோரா லக்னம்</translation>
    </message>
    <message>
        <source>Ghati lagna</source>
        <translation>கடி லக்னம்</translation>
    </message>
    <message>
        <source>Varnada lagna</source>
        <translation>வர்ணத லக்னம்</translation>
    </message>
    <message>
        <source>None</source>
        <translation>எதுவுமில்லை</translation>
    </message>
    <message>
        <source>no sunrise in the day and a half before the birth</source>
        <translation>பிறப்புக்கு முந்தைய ஒன்றரை நாளில் சூரிய உதயம் இல்லை</translation>
    </message>
    <message>
        <source>Argala on the lagna (BPHS ch. 31)</source>
        <translation>லக்னத்தின் மீது அர்கலா (BPHS அ. 31)</translation>
    </message>
    <message>
        <source>House %1 against %2</source>
        <translation>பாவம் %1 எதிர் %2</translation>
    </message>
    <message>
        <source>%1 planets against %2: %3</source>
        <translation>%1 கிரகங்கள் எதிர் %2: %3</translation>
    </message>
    <message>
        <source>prevails</source>
        <translation>வலுவானது</translation>
    </message>
    <message>
        <source>obstructed or none</source>
        <translation>தடைபட்டது அல்லது இல்லை</translation>
    </message>
</context>
<context>
    <name>orvano::app::PageTabs</name>
    <message>
        <source>Pages</source>
        <translation>பக்கங்கள்</translation>
    </message>
    <message>
        <source>Page %1 of %2; Ctrl+Tab or Ctrl+Page Down and Ctrl+Shift+Tab or Ctrl+Page Up change the page</source>
        <translation>பக்கம் %1 / %2; Ctrl+Tab அல்லது Ctrl+Page Down, Ctrl+Shift+Tab அல்லது Ctrl+Page Up பக்கத்தை மாற்றும்</translation>
    </message>
</context>
<context>
    <name>orvano::app::TFormOrvano</name>
    <message>
        <source>Orvano Windows Desktop</source>
        <translation>ஓர்வானோ டெஸ்க்டாப்</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the bride (A) is the chart calculated there.</source>
        <translation>முதலில் தரவு பக்கத்தில் GO அழுத்தவும்: மணமகள் (அ) அங்கு கணித்த ஜாதகம்.</translation>
    </message>
    <message>
        <source>The groom&apos;s chart cannot be calculated for this birth data.</source>
        <translation>இந்தப் பிறப்பு விவரத்திற்கு மணமகனின் ஜாதகத்தைக் கணிக்க முடியாது.</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>பிறப்புக் கோப்புகளின் அடைவைத் திற</translation>
    </message>
    <message>
        <source>Open a list of charts</source>
        <translation>ஜாதகப் பட்டியலைத் திற</translation>
    </message>
    <message>
        <source>Birth files (*.csv *.orv *.jhd);;All Files (*)</source>
        <translation>பிறப்புக் கோப்புகள் (*.csv *.orv *.jhd);;அனைத்துக் கோப்புகள் (*)</translation>
    </message>
</context>
</TS>
