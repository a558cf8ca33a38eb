<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn_IN">
<context>
    <name>AboutPage</name>
    <message>
        <source>Language:</source>
        <translation>ভাষা:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>নতুন ভাষা পরের বার চালু করলে কার্যকর হবে।</translation>
    </message>
    <message>
        <source>Orvano logo</source>
        <translation>ওর্ভানো প্রতীক</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>দায়মুক্তি ও স্বত্ব বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>The help page is in English for now.</source>
        <translation>সহায়তা পৃষ্ঠা আপাতত শুধু ইংরেজিতে।</translation>
    </message>
</context>
<context>
    <name>AboutTexts</name>
    <message>
        <source>Birth data</source>
        <translation>জন্ম তথ্য</translation>
    </message>
    <message>
        <source>Places and zones</source>
        <translation>স্থান ও সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Charts and printing</source>
        <translation>কোষ্ঠী ও মুদ্রণ</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Release 1.0 Aug 2012</source>
        <translation>সংস্করণ 1.0, 2012</translation>
    </message>
    <message>
        <source>Disclaimer and Copyright Notice</source>
        <translation>দায়মুক্তি ও স্বত্ব বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>This edition of Orvano is a Linux desktop program. It runs on Debian 12 and similar systems with Qt 6, under X11 or Wayland, in light and dark colour schemes.</source>
        <translation>ওর্ভানোর এই সংস্করণ একটি লিনাক্স ডেস্কটপ প্রোগ্রাম। এটি Qt 6 সহ Debian 12 ও অনুরূপ ব্যবস্থায়, X11 বা Wayland-এ, হালকা ও গাঢ় রঙের বিন্যাসে চলে।</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>কীবোর্ড</translation>
    </message>
</context>
<context>
    <name>BirthTimePage</name>
    <message>
        <source>Chart of the Data page: %1, zone %2, latitude %3, longitude %4. %5</source>
        <translation>তথ্য পৃষ্ঠার কোষ্ঠী: %1, অঞ্চল %2, অক্ষাংশ %3, দ্রাঘিমা %4। %5</translation>
    </message>
    <message>
        <source>Mapped with the Classic ephemeris, as the natal chart.</source>
        <translation>প্রচলিত গণনায় মানচিত্রিত, জন্ম কোষ্ঠীর মতো।</translation>
    </message>
    <message>
        <source>%1 (%2 undefined here)</source>
        <translation>%1 (%2 এখানে অসংজ্ঞায়িত)</translation>
    </message>
    <message>
        <source>Chart of the Data page: none yet</source>
        <translation>তথ্য পৃষ্ঠার কোষ্ঠী: এখনও নেই</translation>
    </message>
    <message>
        <source>Mapped chart</source>
        <translation>মানচিত্রিত কোষ্ঠী</translation>
    </message>
    <message>
        <source>Window: ±</source>
        <translation>সময়সীমা: ±</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ঘ</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>মানচিত্র</translation>
    </message>
    <message>
        <source>Window in hours</source>
        <translation>ঘণ্টায় সময়সীমা</translation>
    </message>
    <message>
        <source>Hours either side of the birth time, 1 to 24</source>
        <translation>জন্ম সময়ের দুই দিকে ঘণ্টা, 1 থেকে 24</translation>
    </message>
    <message>
        <source>Map the birth time</source>
        <translation>জন্ম সময়ের মানচিত্র</translation>
    </message>
    <message>
        <source>Map status</source>
        <translation>মানচিত্রের অবস্থা</translation>
    </message>
    <message>
        <source>Birth-time timeline</source>
        <translation>জন্ম সময়ের সময়রেখা</translation>
    </message>
    <message>
        <source>No chart yet: press GO on the Data page.</source>
        <translation>এখনও কোষ্ঠী নেই: তথ্য পৃষ্ঠায় GO টিপুন।</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>গণনা চলছে...</translation>
    </message>
    <message>
        <source>The map cannot be calculated for this birth data.</source>
        <translation>এই জন্ম তথ্যে মানচিত্র গণনা করা যায় না।</translation>
    </message>
    <message>
        <source>, fragile</source>
        <translation>, অস্থির</translation>
    </message>
    <message>
        <source>±%1 mapped in %2 ms (%3 calculations); %4 fragile (a change within 5 min); KP cusps: %5</source>
        <translation>±%1 %2 ms-এ মানচিত্রিত (%3টি গণনা); %4টি অস্থির (5 মিনিটের মধ্যে পরিবর্তন); কেপি ভাব সন্ধি: %5</translation>
    </message>
    <message>
        <source>Mapped with the Precise ephemeris, as the natal chart.</source>
        <translation>জন্ম কোষ্ঠীর মতোই সূক্ষ্ম গণনায় মানচিত্রিত।</translation>
    </message>
</context>
<context>
    <name>CelticDescription</name>
    <message>
        <source>Celtic wheel</source>
        <translation>কেল্টিক চক্র</translation>
    </message>
    <message>
        <source>, tree sign </source>
        <translation>, বৃক্ষ রাশি </translation>
    </message>
    <message>
        <source>, symbol </source>
        <translation>, প্রতীক </translation>
    </message>
    <message>
        <source> degrees</source>
        <translation> অংশ</translation>
    </message>
</context>
<context>
    <name>CelticPage</name>
    <message>
        <source>Celtic wheel</source>
        <translation>কেল্টিক চক্র</translation>
    </message>
    <message>
        <source>Celtic tree picture</source>
        <translation>কেল্টিক বৃক্ষের ছবি</translation>
    </message>
    <message>
        <source>Tree sign</source>
        <translation>বৃক্ষ রাশি</translation>
    </message>
</context>
<context>
    <name>CelticTree</name>
    <message>
        <source>There is no date %1-%2-%3.</source>
        <translation>%1-%2-%3 তারিখ নেই।</translation>
    </message>
    <message>
        <source>Tree Sign - </source>
        <translation>বৃক্ষ রাশি - </translation>
    </message>
    <message>
        <source>Symbol is - </source>
        <translation>প্রতীক - </translation>
    </message>
    <message>
        <source>Tree Reading - </source>
        <translation>বৃক্ষ ফল - </translation>
    </message>
</context>
<context>
    <name>ChartContextMenu</name>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG ছবি (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG ছবি (*.svg)</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>PDF নথি (*.pdf)</translation>
    </message>
    <message>
        <source>the PNG file could not be saved</source>
        <translation>PNG ফাইল সংরক্ষণ করা যায়নি</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 লেখা যাচ্ছে না: %2</translation>
    </message>
</context>
<context>
    <name>ChartListPage</name>
    <message>
        <source>Open &amp;folder...</source>
        <translation>ফোল্ডার খুলুন (&amp;F)...</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>জন্ম ফাইলের ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Open &amp;list file...</source>
        <translation>তালিকা ফাইল খুলুন (&amp;L)...</translation>
    </message>
    <message>
        <source>Open a CSV file of many charts</source>
        <translation>অনেক কোষ্ঠীর CSV ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Search by name, date or place</source>
        <translation>নাম, তারিখ বা স্থান দিয়ে খুঁজুন</translation>
    </message>
    <message>
        <source>Search the charts</source>
        <translation>কোষ্ঠী খুঁজুন</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>সময়</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>স্থান</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>কোষ্ঠী</translation>
    </message>
    <message>
        <source>Click a chart, or press Return on it, to open it on the Data page</source>
        <translation>তথ্য পৃষ্ঠায় খুলতে কোষ্ঠীতে ক্লিক করুন বা Return টিপুন</translation>
    </message>
    <message>
        <source>Open a folder of birth files (.orv, .jhd, .csv) or a CSV file of charts.</source>
        <translation>জন্ম ফাইলের (.orv, .jhd, .csv) ফোল্ডার বা কোষ্ঠীর CSV ফাইল খুলুন।</translation>
    </message>
    <message numerus="yes">
        <source>%n chart(s) from %1.</source>
        <translation>
            <numerusform>%1 থেকে %nটি কোষ্ঠী।</numerusform>
            <numerusform>%1 থেকে %nটি কোষ্ঠী।</numerusform>
        </translation>
    </message>
    <message>
        <source>Only the first %1 are listed.</source>
        <translation>শুধু প্রথম %1টি তালিকায়।</translation>
    </message>
    <message numerus="yes">
        <source>%n could not be read:</source>
        <translation>
            <numerusform>%nটি পড়া যায়নি:</numerusform>
            <numerusform>%nটি পড়া যায়নি:</numerusform>
        </translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>এবং আরও %1।</translation>
    </message>
</context>
<context>
    <name>ChartSheetBirthData</name>
    <message>
        <source>Place: </source>
        <translation>স্থান: </translation>
    </message>
    <message>
        <source>Latitude: </source>
        <translation>অক্ষাংশ: </translation>
    </message>
    <message>
        <source>Longitude: </source>
        <translation>দ্রাঘিমা: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>তারিখ: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>সময়: </translation>
    </message>
    <message>
        <source>Zone: </source>
        <translation>অঞ্চল: </translation>
    </message>
    <message>
        <source>Ayanamsa: </source>
        <translation>অয়নাংশ: </translation>
    </message>
</context>
<context>
    <name>ChartSheetPrint</name>
    <message>
        <source>Natal Chart</source>
        <translation>জন্ম কোষ্ঠী</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>বর্গ কোষ্ঠী</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Vimsottari Dasa</source>
        <translation>বিংশোত্তরী দশা</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>গ্রহ</translation>
    </message>
</context>
<context>
    <name>ChartSignSources</name>
    <message>
        <source>Bhava chart, %1 houses</source>
        <translation>ভাব কোষ্ঠী, %1 ভাব</translation>
    </message>
</context>
<context>
    <name>ChartsPage</name>
    <message>
        <source>Precise ephemeris (VSOP87 and ERFA), %1 node</source>
        <translation>সূক্ষ্ম গণনা (VSOP87 ও ERFA), %1 রাহু</translation>
    </message>
    <message>
        <source>Natal Chart</source>
        <translation>জন্ম কোষ্ঠী</translation>
    </message>
    <message>
        <source>Transit Chart</source>
        <translation>গোচর কোষ্ঠী</translation>
    </message>
    <message>
        <source>Chart titles</source>
        <translation>কোষ্ঠীর শিরোনাম</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>জন্ম কোষ্ঠী</translation>
    </message>
    <message>
        <source>Transit chart</source>
        <translation>গোচর কোষ্ঠী</translation>
    </message>
    <message>
        <source>Divisional chart</source>
        <translation>বর্গ কোষ্ঠী</translation>
    </message>
    <message>
        <source>Ephemeris of the natal chart</source>
        <translation>জন্ম কোষ্ঠীর গণনা পদ্ধতি</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>দশা শেষ</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>দশাকাল</translation>
    </message>
    <message>
        <source>Maha dasa, antar dasa and the date each period ends</source>
        <translation>মহাদশা, অন্তর্দশা ও প্রতিটি কালের শেষ তারিখ</translation>
    </message>
    <message>
        <source>Ashtak Varga Chart</source>
        <translation>অষ্টকবর্গ</translation>
    </message>
    <message>
        <source>Points of each graha in the twelve signs, Aries first, and the total</source>
        <translation>বারো রাশিতে প্রতিটি গ্রহের বিন্দু, মেষ থেকে, ও মোট</translation>
    </message>
    <message>
        <source>Divisional Chart</source>
        <translation>বর্গ কোষ্ঠী</translation>
    </message>
    <message>
        <source>; Pluto approximate outside %1</source>
        <translation>; %1-এর বাইরে প্লুটো আনুমানিক</translation>
    </message>
    <message>
        <source>ayanamsa %1</source>
        <translation>অয়নাংশ %1</translation>
    </message>
</context>
<context>
    <name>ComparePage</name>
    <message>
        <source>BV Raman</source>
        <translation>বি.ভি. রমন</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>লাহিড়ী (সংশোধিত)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>কৃষ্ণমূর্তি</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>প্রমিত অয়নাংশ</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>অয়নাংশ</translation>
    </message>
    <message>
        <source>No body&apos;s derived value differs.</source>
        <translation>কোনো গ্রহের উদ্ভূত মান ভিন্ন নয়।</translation>
    </message>
    <message>
        <source>%1 derived values differ (marked, in the table under the longitudes); the dasa balance %2; %3 of %4 maha dasa ends differ (marked). In all %5 values and dasa rows differ, the antar dasa rows included, which are not listed.</source>
        <translation>%1টি উদ্ভূত মান ভিন্ন (দ্রাঘিমার নিচের সারণিতে চিহ্নিত); দশা শেষ %2; %4-এর মধ্যে %3টি মহাদশা শেষ ভিন্ন (চিহ্নিত)। মোট %5টি মান ও দশা সারি ভিন্ন, তালিকায় না থাকা অন্তর্দশা সারিসহ।</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>ভিন্ন</translation>
    </message>
    <message>
        <source>is the same</source>
        <translation>একই</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>তুলনা</translation>
    </message>
    <message>
        <source>Press GO on the Data page to compare its chart under the Classic and the Precise ephemeris.</source>
        <translation>প্রচলিত ও সূক্ষ্ম গণনায় কোষ্ঠী তুলনা করতে তথ্য পৃষ্ঠায় GO টিপুন।</translation>
    </message>
    <message>
        <source>Longitudes</source>
        <translation>দ্রাঘিমা</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>গ্রহ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>প্রচলিত</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>সূক্ষ্ম</translation>
    </message>
    <message>
        <source>Difference (&quot;)</source>
        <translation>পার্থক্য (&quot;)</translation>
    </message>
    <message>
        <source>The ayanamsa and each body&apos;s sidereal longitude, Precise minus Classic in arc seconds</source>
        <translation>অয়নাংশ ও প্রতিটি গ্রহের নিরয়ণ ভোগাংশ, সূক্ষ্ম বিয়োগ প্রচলিত, চাপ সেকেন্ডে</translation>
    </message>
    <message>
        <source>Derived values that differ</source>
        <translation>ভিন্ন উদ্ভূত মান</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>মান</translation>
    </message>
    <message>
        <source>Dasa balance</source>
        <translation>দশা শেষ</translation>
    </message>
    <message>
        <source>Maha dasa ends</source>
        <translation>মহাদশা শেষ</translation>
    </message>
    <message>
        <source>Maha Classic</source>
        <translation>মহা প্রচলিত</translation>
    </message>
    <message>
        <source>Ends Classic</source>
        <translation>শেষ প্রচলিত</translation>
    </message>
    <message>
        <source>Maha Precise</source>
        <translation>মহা সূক্ষ্ম</translation>
    </message>
    <message>
        <source>Ends Precise</source>
        <translation>শেষ সূক্ষ্ম</translation>
    </message>
    <message>
        <source>Shift (days)</source>
        <translation>সরণ (দিন)</translation>
    </message>
    <message>
        <source>Rows marked with a star differ</source>
        <translation>তারকাচিহ্নিত সারি ভিন্ন</translation>
    </message>
    <message>
        <source>The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, Lahiri Corrected, Krishnamurthy or None on the Data page to compare.</source>
        <translation>সূক্ষ্ম গণনায় প্রমিত অয়নাংশ নেই: তুলনার জন্য তথ্য পৃষ্ঠায় বি.ভি. রমন, লাহিড়ী (সংশোধিত), কৃষ্ণমূর্তি বা কিছু নয় বাছুন।</translation>
    </message>
    <message>
        <source>The Precise ephemeris cannot calculate this chart: %1.</source>
        <translation>সূক্ষ্ম গণনা এই কোষ্ঠী গণনা করতে পারে না: %1।</translation>
    </message>
    <message>
        <source>Classic against Precise ephemeris, ayanamsa %1, %2 node: %3</source>
        <translation>প্রচলিত বনাম সূক্ষ্ম গণনা, অয়নাংশ %1, %2 রাহু: %3</translation>
    </message>
    <message>
        <source>true</source>
        <translation>স্পষ্ট</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>মধ্যম</translation>
    </message>
    <message>
        <source>Dasa balance: Classic %1, Precise %2%3</source>
        <translation>দশা শেষ: প্রচলিত %1, সূক্ষ্ম %2%3</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>Chart of Now - </source>
        <translation>এখনকার কোষ্ঠী - </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ঠিকানা</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Latitude Longitude</source>
        <translation>অক্ষাংশ দ্রাঘিমা</translation>
    </message>
    <message>
        <source>YYYY</source>
        <translation>বছর</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>মাস</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>ঘণ্টা</translation>
    </message>
    <message>
        <source>MN</source>
        <translation>মিনিট</translation>
    </message>
    <message>
        <source>Date / Birth</source>
        <translation>জন্ম তারিখ</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Hour Correction</source>
        <translation>ঘণ্টা সংশোধন</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>অয়নাংশ</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>প্রমিত অয়নাংশ</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>বি.ভি. রমন</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>লাহিড়ী (সংশোধিত)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>কৃষ্ণমূর্তি</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>Check here to agree to the disclaimer</source>
        <translation>দায়মুক্তিতে সম্মতি দিতে এখানে টিক দিন</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>দায়মুক্তি</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>খুলুন...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>সংরক্ষণ...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সহায়তা</translation>
    </message>
    <message>
        <source>Orvano banner</source>
        <translation>ওর্ভানো ব্যানার</translation>
    </message>
    <message>
        <source>Decorative picture</source>
        <translation>সজ্জার ছবি</translation>
    </message>
    <message>
        <source>Chart of now</source>
        <translation>এখনকার কোষ্ঠী</translation>
    </message>
    <message>
        <source>Looks up the latitude, longitude and time zone of the address</source>
        <translation>ঠিকানার অক্ষাংশ, দ্রাঘিমা ও সময় অঞ্চল খোঁজে</translation>
    </message>
    <message>
        <source>Ayanamsa of the natal chart; arrow keys choose</source>
        <translation>জন্ম কোষ্ঠীর অয়নাংশ; তীর কী দিয়ে বাছুন</translation>
    </message>
    <message>
        <source>GO can be pressed once this box is ticked</source>
        <translation>এই ঘরে টিক দিলে GO টেপা যায়</translation>
    </message>
    <message>
        <source>Shows the disclaimer on the About Orvano page</source>
        <translation>ওর্ভানো সম্পর্কে পৃষ্ঠায় দায়মুক্তি দেখায়</translation>
    </message>
    <message>
        <source>Checks the birth data, calculates the charts and opens the Charts page</source>
        <translation>জন্ম তথ্য যাচাই করে, কোষ্ঠী গণনা করে এবং কোষ্ঠী পৃষ্ঠা খোলে</translation>
    </message>
    <message>
        <source>Opens a birth-data file</source>
        <translation>জন্ম তথ্যের ফাইল খোলে</translation>
    </message>
    <message>
        <source>Saves the birth data to a file</source>
        <translation>জন্ম তথ্য ফাইলে সংরক্ষণ করে</translation>
    </message>
    <message>
        <source>Opens the help page</source>
        <translation>সহায়তা পৃষ্ঠা খোলে</translation>
    </message>
</context>
<context>
    <name>DetailsPage</name>
    <message>
        <source>Graha</source>
        <translation>গ্রহ</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>রাশিপতি</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>নক্ষত্রপতি</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>উপপতি</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>উপ-উপপতি</translation>
    </message>
    <message>
        <source>Horoscope details</source>
        <translation>কোষ্ঠীর বিবরণ</translation>
    </message>
    <message>
        <source>Planet details</source>
        <translation>গ্রহের বিবরণ</translation>
    </message>
    <message>
        <source>KP lords</source>
        <translation>কেপি অধিপতি</translation>
    </message>
    <message>
        <source>The sign, star, sub and sub-sub lord of the Lagna and of each body</source>
        <translation>লগ্ন ও প্রতিটি গ্রহের রাশি, নক্ষত্র, উপ ও উপ-উপ অধিপতি</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>Please check the latitude, longitude, date, timezone values. Apparently what you entered is not numeric.</source>
        <translation>অনুগ্রহ করে অক্ষাংশ, দ্রাঘিমা, তারিখ, সময় অঞ্চল দেখুন। মনে হচ্ছে আপনি যা লিখেছেন তা সংখ্যা নয়।</translation>
    </message>
    <message>
        <source>Please check the year value. Range is 1850-2100. </source>
        <translation>অনুগ্রহ করে বছর দেখুন। সীমা 1850-2100। </translation>
    </message>
    <message>
        <source>Please check the month value. Range is 1-12. </source>
        <translation>অনুগ্রহ করে মাস দেখুন। সীমা 1-12। </translation>
    </message>
    <message>
        <source>Please check the day value. Range is 1-[28..31]. </source>
        <translation>অনুগ্রহ করে দিন দেখুন। সীমা 1-[28..31]। </translation>
    </message>
    <message>
        <source>Please check the hour value. Range is 0-24. </source>
        <translation>অনুগ্রহ করে ঘণ্টা দেখুন। সীমা 0-24। </translation>
    </message>
    <message>
        <source>Please check the minute value. Range is 0-59. </source>
        <translation>অনুগ্রহ করে মিনিট দেখুন। সীমা 0-59। </translation>
    </message>
    <message>
        <source>Please check the TZ value. Range is -12.0 to 12.0 </source>
        <translation>অনুগ্রহ করে সময় অঞ্চল দেখুন। সীমা -12.0 থেকে 12.0 </translation>
    </message>
    <message>
        <source>Please check the correction value. Range is -2 to 2. </source>
        <translation>অনুগ্রহ করে সংশোধন দেখুন। সীমা -2 থেকে 2। </translation>
    </message>
    <message>
        <source>Please check the date. %1 does not exist. </source>
        <translation>অনুগ্রহ করে তারিখ দেখুন। %1 নেই। </translation>
    </message>
    <message>
        <source>Please check the latitude value. Range is -90 to 90. </source>
        <translation>অনুগ্রহ করে অক্ষাংশ দেখুন। সীমা -90 থেকে 90। </translation>
    </message>
    <message>
        <source>Please check the longitude value. Range is -180 to 180. </source>
        <translation>অনুগ্রহ করে দ্রাঘিমা দেখুন। সীমা -180 থেকে 180। </translation>
    </message>
</context>
<context>
    <name>EphemerisChoice</name>
    <message>
        <source>Ephemeris</source>
        <translation>গণনা পদ্ধতি</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>প্রচলিত</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>সূক্ষ্ম</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>রাহু পাত</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>মধ্যম</translation>
    </message>
    <message>
        <source>True</source>
        <translation>স্পষ্ট</translation>
    </message>
    <message>
        <source>Classic formulas or the Precise ephemeris for the charts GO calculates; remembered; arrow keys choose</source>
        <translation>GO যে কোষ্ঠী গণনা করে তার জন্য প্রচলিত সূত্র বা সূক্ষ্ম গণনা; মনে রাখা হয়; তীর কী দিয়ে বাছুন</translation>
    </message>
    <message>
        <source>Mean or true lunar node of the Precise ephemeris; remembered; arrow keys choose</source>
        <translation>সূক্ষ্ম গণনার মধ্যম বা স্পষ্ট রাহু; মনে রাখা হয়; তীর কী দিয়ে বাছুন</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>প্রোফাইল</translation>
    </message>
    <message>
        <source>Own choice</source>
        <translation>নিজের পছন্দ</translation>
    </message>
    <message>
        <source>Settings profile</source>
        <translation>সেটিংস প্রোফাইল</translation>
    </message>
    <message>
        <source>Sets the ephemeris, ayanamsa and node of a common convention; each can still be changed by itself</source>
        <translation>প্রচলিত রীতির গণনা, অয়নাংশ ও রাহু বিন্দু একসঙ্গে ঠিক করে; প্রতিটি আলাদাভাবেও বদলানো যায়</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>একটি অপ্রত্যাশিত ত্রুটি ঘটেছে।</translation>
    </message>
</context>
<context>
    <name>ExplainPage</name>
    <message>
        <source>Paste the longitudes another program shows for this birth, one body a line, such as “Sun 252.5823”, “Moon Sg 12°34′56″” or “Lagna 12 Sag 34”:</source>
        <translation>এই জন্মের জন্য অন্য প্রোগ্রামের দেখানো ভোগাংশ বসান, প্রতি লাইনে একটি গ্রহ, যেমন “Sun 252.5823”, “Moon Sg 12°34′56″” বা “Lagna 12 Sag 34”:</translation>
    </message>
    <message>
        <source>Values of the other program</source>
        <translation>অন্য প্রোগ্রামের মান</translation>
    </message>
    <message>
        <source>&amp;Explain the differences</source>
        <translation>পার্থক্য ব্যাখ্যা করুন (&amp;E)</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>গ্রহ</translation>
    </message>
    <message>
        <source>What is left over per body, in arc seconds</source>
        <translation>প্রতি গ্রহে অবশিষ্ট, চাপ সেকেন্ডে</translation>
    </message>
    <message>
        <source>These lines cannot be read:</source>
        <translation>এই লাইনগুলি পড়া যায় না:</translation>
    </message>
    <message>
        <source>Paste the values first: one body a line, such as &quot;Sun 252.5823&quot;.</source>
        <translation>আগে মানগুলি বসান: প্রতি লাইনে একটি গ্রহ, যেমন &quot;Sun 252.5823&quot;।</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the values are explained against its chart.</source>
        <translation>আগে তথ্য পৃষ্ঠায় GO টিপুন: মানগুলি তার কোষ্ঠীর সাপেক্ষে ব্যাখ্যা করা হয়।</translation>
    </message>
    <message>
        <source>Left over</source>
        <translation>অবশিষ্ট পার্থক্য</translation>
    </message>
    <message>
        <source>%1 dasa start</source>
        <translation>%1 দশার শুরু</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 দিন</translation>
    </message>
</context>
<context>
    <name>FormCreate</name>
    <message>
        <source>Now - Lat:40.68, Lng:-73.95, </source>
        <translation>এখন - অক্ষাংশ:40.68, দ্রাঘিমা:-73.95, </translation>
    </message>
    <message>
        <source>TZ: -5.0, DST: </source>
        <translation>সময় অঞ্চল: -5.0, DST: </translation>
    </message>
</context>
<context>
    <name>GeocodeLookup</name>
    <message>
        <source>Search gave up: no reply within %1 seconds.</source>
        <translation>খোঁজ থেমেছে: %1 সেকেন্ডে উত্তর নেই।</translation>
    </message>
</context>
<context>
    <name>GoHandlers</name>
    <message>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
</context>
<context>
    <name>HttpFetcher</name>
    <message>
        <source>Cannot open URL %1 (%2)</source>
        <translation>URL %1 খোলা যাচ্ছে না (%2)</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP অবস্থা %1</translation>
    </message>
    <message>
        <source>another lookup is running</source>
        <translation>আরেকটি খোঁজ চলছে</translation>
    </message>
    <message>
        <source>not an http or https address</source>
        <translation>http বা https ঠিকানা নয়</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>%1 সেকেন্ডে উত্তর নেই</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Pages</source>
        <translation>পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Print Chart Sheet</source>
        <translation>কোষ্ঠী পত্র ছাপুন</translation>
    </message>
</context>
<context>
    <name>MatchHandlers</name>
    <message>
        <source>Print Match</source>
        <translation>যোটক ছাপুন</translation>
    </message>
</context>
<context>
    <name>MatchPage</name>
    <message>
        <source>latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>longitude</source>
        <translation>দ্রাঘিমা</translation>
    </message>
    <message>
        <source>year</source>
        <translation>বছর</translation>
    </message>
    <message>
        <source>month</source>
        <translation>মাস</translation>
    </message>
    <message>
        <source>day</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ঘণ্টা</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>মিনিট</translation>
    </message>
    <message>
        <source>time zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>correction</source>
        <translation>সংশোধন</translation>
    </message>
    <message>
        <source>The groom&apos;s (B) birth data: </source>
        <translation>বরের (খ) জন্ম তথ্য: </translation>
    </message>
    <message>
        <source> The groom&apos;s %1 box holds no number.</source>
        <translation> বরের %1 ঘরে সংখ্যা নেই।</translation>
    </message>
    <message>
        <source>Groom&apos;s </source>
        <translation>বরের </translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>নামহীন</translation>
    </message>
    <message>
        <source>A (bride): %1</source>
        <translation>ক (কনে): %1</translation>
    </message>
    <message>
        <source>B (groom): %1</source>
        <translation>খ (বর): %1</translation>
    </message>
    <message>
        <source>%1-%2-%3 %4:%5, zone %6</source>
        <translation>%1-%2-%3 %4:%5, অঞ্চল %6</translation>
    </message>
    <message>
        <source> dosha: none</source>
        <translation> দোষ: নেই</translation>
    </message>
    <message>
        <source> dosha: present, not cancelled</source>
        <translation> দোষ: আছে, বাতিল নয়</translation>
    </message>
    <message>
        <source> dosha: cancelled (</source>
        <translation> দোষ: বাতিল (</translation>
    </message>
    <message>
        <source> (afflicting, lifted)</source>
        <translation> (পীড়াদায়ক, অপসারিত)</translation>
    </message>
    <message>
        <source> (afflicting)</source>
        <translation> (পীড়াদায়ক)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>Match heading</source>
        <translation>যোটক শিরোনাম</translation>
    </message>
    <message>
        <source>Birth stars</source>
        <translation>জন্ম নক্ষত্র</translation>
    </message>
    <message>
        <source>Birth star</source>
        <translation>জন্ম নক্ষত্র</translation>
    </message>
    <message>
        <source>A (bride)</source>
        <translation>ক (কনে)</translation>
    </message>
    <message>
        <source>B (groom)</source>
        <translation>খ (বর)</translation>
    </message>
    <message>
        <source>Kutas</source>
        <translation>কূট</translation>
    </message>
    <message>
        <source>Kuta</source>
        <translation>কূট</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>অঙ্ক</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>সর্বাধিক</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>অর্থ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Poruthams</source>
        <translation>পোরুথম</translation>
    </message>
    <message>
        <source>Porutham</source>
        <translation>পোরুথম</translation>
    </message>
    <message>
        <source>Agrees</source>
        <translation>মেলে</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>সিদ্ধান্ত</translation>
    </message>
    <message>
        <source>Mars check</source>
        <translation>মঙ্গল দোষ পরীক্ষা</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>মঙ্গল</translation>
    </message>
    <message>
        <source>A (bride): the chart calculated by GO on the Data page, which must be pressed first.  B (groom): type the birth data or open a file, then press Match.</source>
        <translation>ক (কনে): তথ্য পৃষ্ঠায় GO দিয়ে গণনা করা কোষ্ঠী, যা আগে টিপতে হবে।  খ (বর): জন্ম তথ্য লিখুন বা ফাইল খুলুন, তারপর যোটক টিপুন।</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>বছর</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>মাস</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>ঘণ্টা</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>মিনিট</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>সংশোধন</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমা</translation>
    </message>
    <message>
        <source>Groom&apos;s ayanamsa</source>
        <translation>বরের অয়নাংশ</translation>
    </message>
    <message>
        <source>Standard Ayanamsa</source>
        <translation>প্রমিত অয়নাংশ</translation>
    </message>
    <message>
        <source>BV Raman</source>
        <translation>বি.ভি. রমন</translation>
    </message>
    <message>
        <source>Lahiri Corrected</source>
        <translation>লাহিড়ী (সংশোধিত)</translation>
    </message>
    <message>
        <source>Krishnamurthy</source>
        <translation>কৃষ্ণমূর্তি</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>Ayanamsa</source>
        <translation>অয়নাংশ</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>খুলুন (&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>যোটক (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ছাপুন (&amp;P)...</translation>
    </message>
    <message>
        <source>Open the groom&apos;s birth-data file</source>
        <translation>বরের জন্ম তথ্যের ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Match status</source>
        <translation>যোটকের অবস্থা</translation>
    </message>
    <message>
        <source>Nothing matched yet.</source>
        <translation>এখনও কিছু মেলেনি।</translation>
    </message>
    <message>
        <source>The groom&apos;s boxes have changed since the match below: press Match to match them.</source>
        <translation>নিচের যোটকের পরে বরের ঘর বদলেছে: মেলাতে যোটক টিপুন।</translation>
    </message>
    <message>
        <source>Match of %1 (A, bride), born %2, and %3 (B, groom), born %4</source>
        <translation>%1 (ক, কনে), জন্ম %2, ও %3 (খ, বর), জন্ম %4-এর যোটক</translation>
    </message>
    <message>
        <source>Matched: %1 and %2.</source>
        <translation>মিলেছে: %1 ও %2।</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>জন্ম</translation>
    </message>
    <message>
        <source>Nakshatra</source>
        <translation>নক্ষত্র</translation>
    </message>
    <message>
        <source> pada </source>
        <translation> পাদ </translation>
    </message>
    <message>
        <source>Rashi</source>
        <translation>রাশি</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>লগ্ন</translation>
    </message>
    <message>
        <source>Rajju</source>
        <translation>রজ্জু</translation>
    </message>
    <message>
        <source>Total: %1 of 36.  %2.  %3.  Adjusted for cancelled doshas: %4 of 36.</source>
        <translation>মোট: 36-এর মধ্যে %1।  %2।  %3।  বাতিল দোষের পরে: 36-এর মধ্যে %4।</translation>
    </message>
    <message>
        <source>Nadi</source>
        <translation>নাড়ী</translation>
    </message>
    <message>
        <source>Bhakoot</source>
        <translation>ভকূট</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>no</source>
        <translation>না</translation>
    </message>
    <message>
        <source>House from </source>
        <translation>ভাব — </translation>
    </message>
    <message>
        <source>Exceptions</source>
        <translation>ব্যতিক্রম</translation>
    </message>
    <message>
        <source>Afflicted</source>
        <translation>পীড়িত</translation>
    </message>
    <message>
        <source>Poruthams: %1 of 10 agree, %2.  Mars: %3.</source>
        <translation>পোরুথম: 10-এর মধ্যে %1 মেলে, %2।  মঙ্গল: %3।</translation>
    </message>
    <message>
        <source>Not matched: %1</source>
        <translation>মেলেনি: %1</translation>
    </message>
    <message>
        <source>  Below, still the earlier match: %1.</source>
        <translation>  নিচে এখনও আগের যোটক: %1।</translation>
    </message>
    <message>
        <source>Nothing matched: the groom&apos;s boxes are empty.</source>
        <translation>যোটক হয়নি: বরের ঘর খালি।</translation>
    </message>
    <message>
        <source>Horoscope match</source>
        <translation>কোষ্ঠী যোটক</translation>
    </message>
</context>
<context>
    <name>MoreCharts</name>
    <message>
        <source>Panel choice</source>
        <translation>প্যানেলের পছন্দ</translation>
    </message>
    <message>
        <source>Bhava chart</source>
        <translation>ভাব কোষ্ঠী</translation>
    </message>
    <message>
        <source>More divisions</source>
        <translation>আরও বর্গ</translation>
    </message>
    <message>
        <source>Draws any of the sixteen divisions or the bhava chart in the divisional chart</source>
        <translation>বর্গ কোষ্ঠীতে ষোলো বর্গের যেকোনো একটি বা ভাব কোষ্ঠী আঁকে</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>ভাব</translation>
    </message>
    <message>
        <source>House system</source>
        <translation>ভাব পদ্ধতি</translation>
    </message>
    <message>
        <source>House system of the bhava chart and of the KP tables on the Vargas page</source>
        <translation>ভাব কোষ্ঠী ও বর্গ পৃষ্ঠার কেপি সারণির ভাব পদ্ধতি</translation>
    </message>
    <message>
        <source>House system note</source>
        <translation>ভাব পদ্ধতি টীকা</translation>
    </message>
    <message>
        <source>Divisional chart title</source>
        <translation>বর্গ কোষ্ঠীর শিরোনাম</translation>
    </message>
</context>
<context>
    <name>OrvFile</name>
    <message>
        <source>Cannot save the file</source>
        <translation>ফাইল সংরক্ষণ করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>It cannot be created.</source>
        <translation>এটি তৈরি করা যায় না।</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>ফাইল খোলা যাচ্ছে না</translation>
    </message>
    <message>
        <source>It is not a plain file.</source>
        <translation>এটি সাধারণ ফাইল নয়।</translation>
    </message>
    <message>
        <source>It cannot be opened.</source>
        <translation>এটি খোলা যায় না।</translation>
    </message>
    <message>
        <source>Cannot read the file</source>
        <translation>ফাইল পড়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>এটি পড়া যায় না।</translation>
    </message>
    <message>
        <source>The new file could not take the name; any file of that name is unchanged.</source>
        <translation>নতুন ফাইলকে এই নাম দেওয়া গেল না; এই নামের কোনো ফাইল অপরিবর্তিত।</translation>
    </message>
    <message>
        <source>Cannot open the file %1</source>
        <translation>%1 ফাইল খোলা যাচ্ছে না</translation>
    </message>
</context>
<context>
    <name>PageList</name>
    <message>
        <source>Data</source>
        <translation>তথ্য</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>কোষ্ঠী</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>কেল্টিক</translation>
    </message>
    <message>
        <source>About Orvano</source>
        <translation>ওর্ভানো সম্পর্কে</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>যোটক</translation>
    </message>
    <message>
        <source>Vargas</source>
        <translation>বর্গ</translation>
    </message>
    <message>
        <source>Birth time</source>
        <translation>জন্ম সময়</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>তুলনা</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>বল</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>দশা</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>Annual</source>
        <translation>বর্ষফল</translation>
    </message>
    <message>
        <source>Charts list</source>
        <translation>কোষ্ঠী তালিকা</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>ব্যাখ্যা</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pancha-vargeeya bala</source>
        <translation>পঞ্চবর্গীয় বল</translation>
    </message>
    <message>
        <source>kshetra %1, uchcha %2, hadda %3, drekkana %4, navamsa %5</source>
        <translation>ক্ষেত্র %1, উচ্চ %2, হদ্দা %3, দ্রেক্কাণ %4, নবাংশ %5</translation>
    </message>
    <message>
        <source>moment</source>
        <translation>মুহূর্ত</translation>
    </message>
    <message>
        <source>today</source>
        <translation>আজ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; আগে থেকেই আছে।
এটি বদলাতে চান?</translation>
    </message>
    <message>
        <source>Save image as</source>
        <translation>ছবি এভাবে সংরক্ষণ</translation>
    </message>
    <message>
        <source>Birth files (*.orv *.jhd *.csv)</source>
        <translation>জন্ম ফাইল (*.orv *.jhd *.csv)</translation>
    </message>
    <message>
        <source>Orvano Files (*.orv)</source>
        <translation>ওর্ভানো ফাইল (*.orv)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
</context>
<context>
    <name>RightPanel</name>
    <message>
        <source>Chart Style</source>
        <translation>কোষ্ঠীর ধরন</translation>
    </message>
    <message>
        <source>South</source>
        <translation>দক্ষিণ</translation>
    </message>
    <message>
        <source>North</source>
        <translation>উত্তর</translation>
    </message>
    <message>
        <source>East</source>
        <translation>পূর্ব</translation>
    </message>
    <message>
        <source>Aspects</source>
        <translation>দৃষ্টি</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>রবি</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>বুধ</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>শুক্র</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>মঙ্গল</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>বৃহস্পতি</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>শনি</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>চন্দ্র</translation>
    </message>
    <message>
        <source>Rahu</source>
        <translation>রাহু</translation>
    </message>
    <message>
        <source>Ketu</source>
        <translation>কেতু</translation>
    </message>
    <message>
        <source>Secondary Chart</source>
        <translation>দ্বিতীয় কোষ্ঠী</translation>
    </message>
    <message>
        <source>Style of all four charts; arrow keys choose</source>
        <translation>চারটি কোষ্ঠীর ধরন; তীর কী দিয়ে বাছুন</translation>
    </message>
    <message>
        <source>Planet whose aspects the charts draw; arrow keys choose</source>
        <translation>যে গ্রহের দৃষ্টি কোষ্ঠী দেখায়; তীর কী দিয়ে বাছুন</translation>
    </message>
    <message>
        <source>Division of the divisional chart; arrow keys choose</source>
        <translation>বর্গ কোষ্ঠীর বিভাগ; তীর কী দিয়ে বাছুন</translation>
    </message>
</context>
<context>
    <name>RulingPlanets</name>
    <message>
        <source>day %1, Moon sign %2, Moon star %3, Lagna sign %4, Lagna star %5.</source>
        <translation>বার %1, চন্দ্র রাশি %2, চন্দ্র নক্ষত্র %3, লগ্ন রাশি %4, লগ্ন নক্ষত্র %5।</translation>
    </message>
    <message>
        <source>, zone %1</source>
        <translation>, অঞ্চল %1</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement, %1, at the birth place: %2</source>
        <translation>বিচারের মুহূর্তে কেপি শাসক গ্রহ, %1, জন্মস্থানে: %2</translation>
    </message>
    <message>
        <source>cannot be calculated.</source>
        <translation>গণনা করা যায় না।</translation>
    </message>
    <message>
        <source>Ruling planets at birth</source>
        <translation>জন্মকালের শাসক গ্রহ</translation>
    </message>
    <message>
        <source>Moment of &amp;judgement (clock of the birth&apos;s zone):</source>
        <translation>বিচারের মুহূর্ত (জন্ম অঞ্চলের ঘড়ি) (&amp;J):</translation>
    </message>
    <message>
        <source>Moment of judgement</source>
        <translation>বিচারের মুহূর্ত</translation>
    </message>
    <message>
        <source>&amp;Now</source>
        <translation>এখন (&amp;N)</translation>
    </message>
    <message>
        <source>Judge at the present moment</source>
        <translation>বর্তমান মুহূর্তে বিচার করুন</translation>
    </message>
    <message>
        <source>KP ruling planets at the moment of judgement</source>
        <translation>বিচারের মুহূর্তে কেপি শাসক গ্রহ</translation>
    </message>
    <message>
        <source>Ruling planets at birth, %1, at the birth place: %2</source>
        <translation>জন্মকালের শাসক গ্রহ, %1, জন্মস্থানে: %2</translation>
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
        <translation>, প্রয়োজন %1</translation>
    </message>
</context>
<context>
    <name>StrengthPage</name>
    <message>
        <source>Print Strength</source>
        <translation>বল ছাপুন</translation>
    </message>
    <message>
        <source>Sunrise %1, sunset %2, next sunrise %3 (%4).</source>
        <translation>সূর্যোদয় %1, সূর্যাস্ত %2, পরের সূর্যোদয় %3 (%4)।</translation>
    </message>
    <message>
        <source>No sunrise: %1.</source>
        <translation>সূর্যোদয় নেই: %1।</translation>
    </message>
    <message>
        <source>Vedic day %1 (lord %2), hora of %3, %4 birth, %5 ghatis since sunrise.</source>
        <translation>বার %1 (অধিপতি %2), %3-এর হোরা, %4 জন্ম, সূর্যোদয় থেকে %5 দণ্ড।</translation>
    </message>
    <message>
        <source>day</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>night</source>
        <translation>রাত্রি</translation>
    </message>
    <message>
        <source>%1: %2 rupas, required %3 (BPHS 27); ratio %4, rank %5</source>
        <translation>%1: %2 রূপ, প্রয়োজন %3 (BPHS 27); অনুপাত %4, ক্রম %5</translation>
    </message>
    <message>
        <source>%1 Bala</source>
        <translation>%1 বল</translation>
    </message>
    <message>
        <source>The sum of its sub-parts above</source>
        <translation>উপরের উপাংশগুলির যোগফল</translation>
    </message>
    <message>
        <source>Total (virupas)</source>
        <translation>মোট (বিরূপ)</translation>
    </message>
    <message>
        <source>The six groups added</source>
        <translation>ছয় ভাগের যোগফল</translation>
    </message>
    <message>
        <source>Rupas</source>
        <translation>রূপ</translation>
    </message>
    <message>
        <source>Virupas / 60</source>
        <translation>বিরূপ / 60</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>প্রয়োজনীয়</translation>
    </message>
    <message>
        <source>Sun 5, Moon 6, Mars 5, Mercury 7, Jupiter 6.5, Venus 5.5, Saturn 5 rupas (BPHS 27)</source>
        <translation>রবি 5, চন্দ্র 6, মঙ্গল 5, বুধ 7, বৃহস্পতি 6.5, শুক্র 5.5, শনি 5 রূপ (BPHS 27)</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>অনুপাত</translation>
    </message>
    <message>
        <source>Rupas / required</source>
        <translation>রূপ / প্রয়োজন</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>ক্রম</translation>
    </message>
    <message>
        <source>1 the highest ratio</source>
        <translation>1 = সর্বোচ্চ অনুপাত</translation>
    </message>
    <message>
        <source>Ishta = square root of (Uccha Bala x Cheshta Bala) (BPHS 28)</source>
        <translation>ইষ্ট = (উচ্চ বল x চেষ্টা বল)-এর বর্গমূল (BPHS 28)</translation>
    </message>
    <message>
        <source>Kashta = square root of ((60 - Uccha) x (60 - Cheshta)) (BPHS 28)</source>
        <translation>কষ্ট = ((60 - উচ্চ) x (60 - চেষ্টা))-এর বর্গমূল (BPHS 28)</translation>
    </message>
    <message>
        <source>Ishta</source>
        <translation>ইষ্ট</translation>
    </message>
    <message>
        <source>Kashta</source>
        <translation>কষ্ট</translation>
    </message>
    <message>
        <source>10 virupas for each house away from the house where the sign&apos;s kind is weakest (B.V. Raman, Graha and Bhava Balas, ch. IX)</source>
        <translation>যে ভাবে রাশির প্রকার সবচেয়ে দুর্বল তা থেকে প্রতিটি ভাবের দূরত্বে 10 বিরূপ (বি.ভি. রমন, গ্রহ ও ভাব বল, অ. IX)</translation>
    </message>
    <message>
        <source>A quarter of the benefics&apos; aspects on the house&apos;s middle less a quarter of the malefics&apos; (BPHS 26-27)</source>
        <translation>ভাব মধ্যে শুভ গ্রহের দৃষ্টির এক-চতুর্থাংশ, পাপ গ্রহের দৃষ্টির এক-চতুর্থাংশ বাদে (BPHS 26-27)</translation>
    </message>
    <message>
        <source>The Shadbala total of the house&apos;s lord</source>
        <translation>ভাবাধিপতির মোট ষড়বল</translation>
    </message>
    <message>
        <source>House %1 in %2 houses: %3 rupas, rank %4</source>
        <translation>ভাব %1, %2 ভাবে: %3 রূপ, ক্রম %4</translation>
    </message>
    <message>
        <source>Bhavadhipati + Dig + Drishti</source>
        <translation>ভাবাধিপতি + দিক্ + দৃষ্টি</translation>
    </message>
    <message>
        <source>The planet&apos;s table of bindus, as the Charts page lists it</source>
        <translation>গ্রহের বিন্দু সারণি, কোষ্ঠী পৃষ্ঠার মতো</translation>
    </message>
    <message>
        <source>Trikona Shodhana: each triplicity loses its smallest count (BPHS 67)</source>
        <translation>ত্রিকোণ শোধন: প্রতিটি ত্রিকোণ তার ক্ষুদ্রতম সংখ্যা হারায় (BPHS 67)</translation>
    </message>
    <message>
        <source>Ekadhipatya Shodhana of the two signs of one lord, by their counts and occupants (BPHS 68)</source>
        <translation>এক অধিপতির দুই রাশির একাধিপত্য শোধন, তাদের সংখ্যা ও অবস্থিত গ্রহ অনুযায়ী (BPHS 68)</translation>
    </message>
    <message>
        <source>%1 trikona</source>
        <translation>%1 ত্রিকোণ</translation>
    </message>
    <message>
        <source>%1 ekadhipatya</source>
        <translation>%1 একাধিপত্য</translation>
    </message>
    <message>
        <source>Lagna</source>
        <translation>লগ্ন</translation>
    </message>
    <message>
        <source>The Lagna&apos;s own table (BPHS 66)</source>
        <translation>লগ্নের নিজস্ব সারণি (BPHS 66)</translation>
    </message>
    <message>
        <source>Sarva</source>
        <translation>সর্ব</translation>
    </message>
    <message>
        <source>Sarvashtakavarga without the Lagna: the seven planets&apos; tables</source>
        <translation>লগ্ন ছাড়া সর্বাষ্টকবর্গ: সাত গ্রহের সারণি</translation>
    </message>
    <message>
        <source>Sarva with Lagna</source>
        <translation>লগ্নসহ সর্ব</translation>
    </message>
    <message>
        <source>Sarvashtakavarga with the Lagna&apos;s own table too</source>
        <translation>লগ্নের সারণিসহ সর্বাষ্টকবর্গ</translation>
    </message>
    <message>
        <source>Of the doubly reduced table: sign multipliers Ari 7, Tau 10, Gem 8, Can 4, Leo 10, Vir 5, Lib 7, Sco 8, Sag 9, Cap 5, Aqu 11, Pis 12; planet multipliers Jupiter 10, Mars 8, Venus 7, the others 5 (BPHS 69)</source>
        <translation>দুবার শোধিত সারণি থেকে: রাশি গুণক মেষ 7, বৃষ 10, মিথুন 8, কর্কট 4, সিংহ 10, কন্যা 5, তুলা 7, বৃশ্চিক 8, ধনু 9, মকর 5, কুম্ভ 11, মীন 12; গ্রহ গুণক বৃহস্পতি 10, মঙ্গল 8, শুক্র 7, অন্যরা 5 (BPHS 69)</translation>
    </message>
    <message>
        <source>Rasi pinda</source>
        <translation>রাশি পিণ্ড</translation>
    </message>
    <message>
        <source>Graha pinda</source>
        <translation>গ্রহ পিণ্ড</translation>
    </message>
    <message>
        <source>Shodhya pinda</source>
        <translation>শোধ্য পিণ্ড</translation>
    </message>
    <message>
        <source>Rules: Shadbala after BPHS 27 (Cheshta from mean longitudes; Rahu and Ketu aspects %1); houses %2; sunrise by %3; %4 horas; Gulika at the %5 and Mandi at the %6 of Saturn&apos;s part.</source>
        <translation>নিয়ম: BPHS 27 অনুযায়ী ষড়বল (মধ্যম ভোগাংশ থেকে চেষ্টা; রাহু ও কেতুর দৃষ্টি %1); ভাব %2; সূর্যোদয় %3 অনুযায়ী; %4 হোরা; শনির ভাগের %5-এ গুলিক ও %6-এ মান্দি।</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>বল</translation>
    </message>
    <message>
        <source>Vedic day</source>
        <translation>বার</translation>
    </message>
    <message>
        <source>Shadbala against the required minimum (rupas; the line marks the minimum)</source>
        <translation>প্রয়োজনীয় ন্যূনতমের তুলনায় ষড়বল (রূপ; রেখা ন্যূনতম দেখায়)</translation>
    </message>
    <message>
        <source>Shadbala picture</source>
        <translation>ষড়বল চিত্র</translation>
    </message>
    <message>
        <source>rupas</source>
        <translation>রূপ</translation>
    </message>
    <message>
        <source>Shadbala sub-parts</source>
        <translation>ষড়বল উপাংশ</translation>
    </message>
    <message>
        <source>Part (virupas)</source>
        <translation>অংশ (বিরূপ)</translation>
    </message>
    <message>
        <source>Ishta and Kashta phala (virupas)</source>
        <translation>ইষ্ট ও কষ্ট ফল (বিরূপ)</translation>
    </message>
    <message>
        <source>Ishta and Kashta</source>
        <translation>ইষ্ট ও কষ্ট</translation>
    </message>
    <message>
        <source>Bhava Bala of the twelve houses (rupas)</source>
        <translation>বারো ভাবের ভাব বল (রূপ)</translation>
    </message>
    <message>
        <source>Bhava Bala picture</source>
        <translation>ভাব বল চিত্র</translation>
    </message>
    <message>
        <source>Bhava Bala</source>
        <translation>ভাব বল</translation>
    </message>
    <message>
        <source>House</source>
        <translation>ভাব</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>রাশি</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>অধিপতি</translation>
    </message>
    <message>
        <source>Bhavadhipati</source>
        <translation>ভাবাধিপতি</translation>
    </message>
    <message>
        <source>Dig</source>
        <translation>দিক্</translation>
    </message>
    <message>
        <source>Drishti</source>
        <translation>দৃষ্টি</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Ashtakavarga reduced</source>
        <translation>শোধিত অষ্টকবর্গ</translation>
    </message>
    <message>
        <source>Ashtakavarga reductions</source>
        <translation>অষ্টকবর্গ শোধন</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>সারণি</translation>
    </message>
    <message>
        <source>Pindas</source>
        <translation>পিণ্ড</translation>
    </message>
    <message>
        <source>Pinda</source>
        <translation>পিণ্ড</translation>
    </message>
    <message>
        <source>Upagrahas</source>
        <translation>উপগ্রহ</translation>
    </message>
    <message>
        <source>Upagraha</source>
        <translation>উপগ্রহ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমা</translation>
    </message>
    <message>
        <source>Rules followed</source>
        <translation>অনুসৃত নিয়ম</translation>
    </message>
    <message>
        <source>&amp;Print strengths...</source>
        <translation>বল ছাপুন (&amp;P)...</translation>
    </message>
    <message>
        <source>Print strengths</source>
        <translation>বল ছাপুন</translation>
    </message>
</context>
<context>
    <name>SunriseLines</name>
    <message>
        <source>Sunrise %1, sunset %2 (upper limb, standard refraction)</source>
        <translation>সূর্যোদয় %1, সূর্যাস্ত %2 (উপরের প্রান্ত, প্রমিত প্রতিসরণ)</translation>
    </message>
    <message>
        <source>No sunrise: %1</source>
        <translation>সূর্যোদয় নেই: %1</translation>
    </message>
    <message>
        <source>Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise</source>
        <translation>বার %1, %2-এর হোরা, %3 জন্ম, সূর্যোদয় থেকে %4 দণ্ড</translation>
    </message>
    <message>
        <source>day</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>night</source>
        <translation>রাত্রি</translation>
    </message>
</context>
<context>
    <name>TimelineView</name>
    <message>
        <source>birth %1</source>
        <translation>জন্ম %1</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>উপাদান</translation>
    </message>
    <message>
        <source>Nearest change</source>
        <translation>নিকটতম পরিবর্তন</translation>
    </message>
    <message>
        <source>  FRAGILE</source>
        <translation>  অস্থির</translation>
    </message>
</context>
<context>
    <name>TransitsPart</name>
    <message>
        <source>Transits for:</source>
        <translation>গোচর:</translation>
    </message>
    <message>
        <source>zone -5.0</source>
        <translation>অঞ্চল -5.0</translation>
    </message>
    <message>
        <source>« Year</source>
        <translation>« বছর</translation>
    </message>
    <message>
        <source>A year back</source>
        <translation>এক বছর আগে</translation>
    </message>
    <message>
        <source>« Month</source>
        <translation>« মাস</translation>
    </message>
    <message>
        <source>A month back</source>
        <translation>এক মাস আগে</translation>
    </message>
    <message>
        <source>« Day</source>
        <translation>« দিন</translation>
    </message>
    <message>
        <source>A day back</source>
        <translation>এক দিন আগে</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>এখন</translation>
    </message>
    <message>
        <source>Transits now</source>
        <translation>এখনকার গোচর</translation>
    </message>
    <message>
        <source>Day »</source>
        <translation>দিন »</translation>
    </message>
    <message>
        <source>A day forward</source>
        <translation>এক দিন পরে</translation>
    </message>
    <message>
        <source>Month »</source>
        <translation>মাস »</translation>
    </message>
    <message>
        <source>A month forward</source>
        <translation>এক মাস পরে</translation>
    </message>
    <message>
        <source>Year »</source>
        <translation>বছর »</translation>
    </message>
    <message>
        <source>A year forward</source>
        <translation>এক বছর পরে</translation>
    </message>
    <message>
        <source>Transit date</source>
        <translation>গোচরের তারিখ</translation>
    </message>
    <message>
        <source>Date of the transit chart, on the clock of zone -5.0</source>
        <translation>গোচর কোষ্ঠীর তারিখ, অঞ্চল -5.0-এর ঘড়িতে</translation>
    </message>
    <message>
        <source>Transit time</source>
        <translation>গোচরের সময়</translation>
    </message>
    <message>
        <source>Time of the transit chart, on the clock of zone -5.0</source>
        <translation>গোচর কোষ্ঠীর সময়, অঞ্চল -5.0-এর ঘড়িতে</translation>
    </message>
    <message>
        <source>Running dasa</source>
        <translation>চলতি দশা</translation>
    </message>
    <message>
        <source>Sade sati</source>
        <translation>সাড়েসাতি</translation>
    </message>
    <message>
        <source>Transiting planets</source>
        <translation>গোচর গ্রহ</translation>
    </message>
    <message>
        <source>Sign, houses from the natal Lagna and Moon, and natal Ashtakavarga bindus of each transiting planet</source>
        <translation>প্রতিটি গোচর গ্রহের রাশি, জন্ম লগ্ন ও চন্দ্র থেকে ভাব, এবং জন্ম অষ্টকবর্গ বিন্দু</translation>
    </message>
    <message>
        <source>Running dasa: the charts are not calculated</source>
        <translation>চলতি দশা: কোষ্ঠী গণনা হয়নি</translation>
    </message>
</context>
<context>
    <name>VargasPage</name>
    <message>
        <source>Middle</source>
        <translation>মধ্য</translation>
    </message>
    <message>
        <source>Cusp</source>
        <translation>ভাব সন্ধি</translation>
    </message>
    <message>
        <source>KP: cusps and significators, %1 houses.</source>
        <translation>কেপি: ভাব সন্ধি ও কারক, %1 ভাব।</translation>
    </message>
    <message>
        <source>Each cell is the sign in that division: + exalted (green), - debilitated (red), * own sign (blue). Vimsopaka: the strength over the sixteen divisions, out of 20.</source>
        <translation>প্রতিটি ঘর সেই বর্গের রাশি: + উচ্চ (সবুজ), - নীচ (লাল), * স্বক্ষেত্র (নীল)। বিংশোপক: ষোলো বর্গের বল, 20-এর মধ্যে।</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>গ্রহ</translation>
    </message>
    <message>
        <source>Vimsopaka</source>
        <translation>বিংশোপক</translation>
    </message>
    <message>
        <source>Varga table</source>
        <translation>বর্গ সারণি</translation>
    </message>
    <message>
        <source>KP house system</source>
        <translation>কেপি ভাব পদ্ধতি</translation>
    </message>
    <message>
        <source>KP cusps</source>
        <translation>কেপি ভাব সন্ধি</translation>
    </message>
    <message>
        <source>House</source>
        <translation>ভাব</translation>
    </message>
    <message>
        <source>Sign Lord</source>
        <translation>রাশিপতি</translation>
    </message>
    <message>
        <source>Star Lord</source>
        <translation>নক্ষত্রপতি</translation>
    </message>
    <message>
        <source>Sub Lord</source>
        <translation>উপপতি</translation>
    </message>
    <message>
        <source>Sub-Sub Lord</source>
        <translation>উপ-উপপতি</translation>
    </message>
    <message>
        <source>Begins</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>Significators</source>
        <translation>কারক</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>স্তর ১</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>স্তর ২</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>স্তর ৩</translation>
    </message>
    <message>
        <source>Level 4</source>
        <translation>স্তর ৪</translation>
    </message>
    <message>
        <source>Level 1 the planets in the star of an occupant, 2 the occupants, 3 the planets in the star of the house&apos;s lord, 4 that lord</source>
        <translation>স্তর 1 অবস্থিত গ্রহের নক্ষত্রে থাকা গ্রহ, 2 অবস্থিত গ্রহ, 3 ভাবাধিপতির নক্ষত্রে থাকা গ্রহ, 4 সেই অধিপতি</translation>
    </message>
</context>
<context>
    <name>YogasPage</name>
    <message>
        <source>Print Yogas</source>
        <translation>যোগ ছাপুন</translation>
    </message>
    <message>
        <source>Pancha Mahapurusha yogas</source>
        <translation>পঞ্চ মহাপুরুষ যোগ</translation>
    </message>
    <message>
        <source>Raja yogas</source>
        <translation>রাজযোগ</translation>
    </message>
    <message>
        <source>Dhana yogas</source>
        <translation>ধনযোগ</translation>
    </message>
    <message>
        <source>Lunar yogas</source>
        <translation>চন্দ্রযোগ</translation>
    </message>
    <message>
        <source>Solar yogas</source>
        <translation>সূর্যযোগ</translation>
    </message>
    <message>
        <source>Nabhasa yogas</source>
        <translation>নাভস যোগ</translation>
    </message>
    <message>
        <source>Exchange (Parivartana) yogas</source>
        <translation>পরিবর্তন যোগ</translation>
    </message>
    <message>
        <source>Viparita Raja yogas</source>
        <translation>বিপরীত রাজযোগ</translation>
    </message>
    <message>
        <source>Neecha Bhanga Raja yogas</source>
        <translation>নীচভঙ্গ রাজযোগ</translation>
    </message>
    <message>
        <source>Daridra yogas</source>
        <translation>দরিদ্র যোগ</translation>
    </message>
    <message>
        <source>Doshas</source>
        <translation>দোষ</translation>
    </message>
    <message>
        <source>Other yogas</source>
        <translation>অন্যান্য যোগ</translation>
    </message>
    <message>
        <source>Also called:</source>
        <translation>অন্য নাম:</translation>
    </message>
    <message>
        <source>Condition:</source>
        <translation>শর্ত:</translation>
    </message>
    <message>
        <source>Bodies:</source>
        <translation>গ্রহ:</translation>
    </message>
    <message>
        <source>Houses:</source>
        <translation>ভাব:</translation>
    </message>
    <message>
        <source>Cancellation:</source>
        <translation>ভঙ্গ:</translation>
    </message>
    <message>
        <source>none applies</source>
        <translation>কোনোটিই প্রযোজ্য নয়</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>ফল:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>উৎস:</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Yogas found</source>
        <translation>প্রাপ্ত যোগ</translation>
    </message>
    <message>
        <source>Filter: name, group, body or source</source>
        <translation>ছাঁকুন: নাম, দল, গ্রহ বা উৎস</translation>
    </message>
    <message>
        <source>Filter yogas</source>
        <translation>যোগ ছাঁকুন</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>ছাঁকুন (&amp;F):</translation>
    </message>
    <message>
        <source>Yogas present</source>
        <translation>উপস্থিত যোগ</translation>
    </message>
    <message>
        <source>Grouped; choosing an entry marks its bodies in the natal chart</source>
        <translation>দলবদ্ধ; একটি বাছলে তার গ্রহগুলি জন্ম কোষ্ঠীতে চিহ্নিত হয়</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>Bodies</source>
        <translation>গ্রহ</translation>
    </message>
    <message>
        <source>Houses</source>
        <translation>ভাব</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Chosen yoga</source>
        <translation>নির্বাচিত যোগ</translation>
    </message>
    <message>
        <source>Natal chart, the chosen yoga&apos;s bodies in brackets</source>
        <translation>জন্ম কোষ্ঠী, নির্বাচিত যোগের গ্রহ বন্ধনীতে</translation>
    </message>
    <message>
        <source>&amp;Print list</source>
        <translation>তালিকা ছাপুন (&amp;P)</translation>
    </message>
    <message>
        <source>Print the yogas shown</source>
        <translation>দেখানো যোগ ছাপুন</translation>
    </message>
    <message>
        <source>No calculated chart.</source>
        <translation>গণনা করা কোষ্ঠী নেই।</translation>
    </message>
    <message>
        <source>%1 of the %2 catalogue entries are present.</source>
        <translation>তালিকার %2টির মধ্যে %1টি আছে।</translation>
    </message>
    <message>
        <source>%1 rule(s) could not be read and were skipped: %2</source>
        <translation>%1টি নিয়ম পড়া যায়নি, বাদ দেওয়া হয়েছে: %2</translation>
    </message>
    <message>
        <source>Yogas</source>
        <translation>যোগ</translation>
    </message>
</context>
<context>
    <name>orvano::app::AddressAtlas</name>
    <message>
        <source>%1: not in this system&apos;s time-zone database</source>
        <translation>%1: এই ব্যবস্থার সময় অঞ্চল তথ্যভাণ্ডারে নেই</translation>
    </message>
    <message>
        <source>No zone followed: check the zone boxes</source>
        <translation>কোনো অঞ্চল নেই: অঞ্চলের ঘর দেখুন</translation>
    </message>
</context>
<context>
    <name>orvano::app::AnnualPage</name>
    <message>
        <source>Completed &amp;years:</source>
        <translation>পূর্ণ বছর (&amp;Y):</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>বছর</translation>
    </message>
    <message>
        <source>Month %1</source>
        <translation>মাস %1</translation>
    </message>
    <message>
        <source>Tithi Pravesha</source>
        <translation>তিথি প্রবেশ</translation>
    </message>
    <message>
        <source>&amp;Print report...</source>
        <translation>বিবরণী ছাপুন (&amp;P)...</translation>
    </message>
    <message>
        <source>Office or strength</source>
        <translation>পদ বা বল</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>গ্রহ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>অংশ</translation>
    </message>
    <message>
        <source>Saham</source>
        <translation>সহম</translation>
    </message>
    <message>
        <source>Sign and degree</source>
        <translation>রাশি ও অংশ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমা</translation>
    </message>
    <message>
        <source>Yoga</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>গ্রহ</translation>
    </message>
    <message>
        <source>Dasa</source>
        <translation>দশা</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>কাল</translation>
    </message>
    <message>
        <source>Sub-period</source>
        <translation>উপকাল</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>End</source>
        <translation>শেষ</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>Lords and strengths</source>
        <translation>অধিপতি ও বল</translation>
    </message>
    <message>
        <source>Sahams</source>
        <translation>সহম</translation>
    </message>
    <message>
        <source>Tajaka yogas</source>
        <translation>তাজিক যোগ</translation>
    </message>
    <message>
        <source>Dasas</source>
        <translation>দশা</translation>
    </message>
    <message>
        <source>Completed years</source>
        <translation>পূর্ণ বছর</translation>
    </message>
    <message>
        <source>The chart of the year that begins at this return of the Sun</source>
        <translation>সূর্যের এই প্রত্যাবর্তনে শুরু হওয়া বছরের কোষ্ঠী</translation>
    </message>
    <message>
        <source>Chart of the year</source>
        <translation>বছরের কোষ্ঠী</translation>
    </message>
    <message>
        <source>The year, one of its months or the Tithi Pravesha</source>
        <translation>বছর, তার একটি মাস বা তিথি প্রবেশ</translation>
    </message>
    <message>
        <source>Print report</source>
        <translation>বিবরণী ছাপুন</translation>
    </message>
    <message>
        <source>Moment of the chart</source>
        <translation>কোষ্ঠীর মুহূর্ত</translation>
    </message>
    <message>
        <source>Natal chart</source>
        <translation>জন্ম কোষ্ঠী</translation>
    </message>
    <message>
        <source>Annual chart</source>
        <translation>বর্ষ কোষ্ঠী</translation>
    </message>
    <message>
        <source>Muntha and lord of the year</source>
        <translation>মুন্থা ও বর্ষেশ</translation>
    </message>
    <message>
        <source>Tables of the year</source>
        <translation>বছরের সারণি</translation>
    </message>
    <message>
        <source>Office-bearers and Pancha-vargeeya bala</source>
        <translation>পদাধিকারী ও পঞ্চবর্গীয় বল</translation>
    </message>
    <message>
        <source>Mudda, Patyayini and Narayana dasas</source>
        <translation>মুদ্দা, পাত্যায়িনী ও নারায়ণ দশা</translation>
    </message>
    <message>
        <source>No annual chart: %1</source>
        <translation>বর্ষ কোষ্ঠী নেই: %1</translation>
    </message>
    <message>
        <source>Year %1 begins %2 (birth clock, the Sun at %3); this chart: %4, a %5 chart</source>
        <translation>বছর %1 শুরু %2 (জন্মের ঘড়ি, সূর্য %3-এ); এই কোষ্ঠী: %4, %5 কোষ্ঠী</translation>
    </message>
    <message>
        <source>day</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>night</source>
        <translation>রাত্রি</translation>
    </message>
    <message>
        <source>Muntha in %1 (house %2 of the annual chart), its lord %3; lord of the year %4</source>
        <translation>মুন্থা %1-এ (বর্ষ কোষ্ঠীর ভাব %2), তার অধিপতি %3; বর্ষেশ %4</translation>
    </message>
    <message>
        <source>Mudda</source>
        <translation>মুদ্দা</translation>
    </message>
    <message>
        <source>Patyayini</source>
        <translation>পাত্যায়িনী</translation>
    </message>
    <message>
        <source>Narayana</source>
        <translation>নারায়ণ</translation>
    </message>
    <message>
        <source>Annual chart (Tajaka)</source>
        <translation>বর্ষ কোষ্ঠী (তাজিক)</translation>
    </message>
    <message>
        <source>Print the annual report</source>
        <translation>বার্ষিক বিবরণী ছাপুন</translation>
    </message>
</context>
<context>
    <name>orvano::app::ChartContextMenu</name>
    <message>
        <source>Save image as...</source>
        <translation>ছবি এভাবে সংরক্ষণ...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>অনুলিপি</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>ছাপুন...</translation>
    </message>
    <message>
        <source>Print Chart Sheet...</source>
        <translation>কোষ্ঠী পত্র ছাপুন...</translation>
    </message>
    <message>
        <source>Please name a .png, .svg or .pdf file.</source>
        <translation>অনুগ্রহ করে .png, .svg বা .pdf ফাইলের নাম দিন।</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>কোষ্ঠী ছাপুন</translation>
    </message>
</context>
<context>
    <name>orvano::app::DasasPart</name>
    <message>
        <source>Maha dasa</source>
        <translation>মহাদশা</translation>
    </message>
    <message>
        <source>Antar dasa</source>
        <translation>অন্তর্দশা</translation>
    </message>
    <message>
        <source>Pratyantar dasa</source>
        <translation>প্রত্যন্তর দশা</translation>
    </message>
    <message>
        <source>Sookshma dasa</source>
        <translation>সূক্ষ্ম দশা</translation>
    </message>
    <message>
        <source>Prana dasa</source>
        <translation>প্রাণ দশা</translation>
    </message>
    <message>
        <source>Dasa &amp;system:</source>
        <translation>দশা পদ্ধতি (&amp;S):</translation>
    </message>
    <message>
        <source>Dasa system</source>
        <translation>দশা পদ্ধতি</translation>
    </message>
    <message>
        <source>The systems that apply to this chart are marked &quot;applies&quot;</source>
        <translation>এই কোষ্ঠীতে প্রযোজ্য পদ্ধতিগুলি &quot;প্রযোজ্য&quot; চিহ্নিত</translation>
    </message>
    <message>
        <source>&amp;Year length:</source>
        <translation>বছরের দৈর্ঘ্য (&amp;Y):</translation>
    </message>
    <message>
        <source>Julian year, 365.25 days</source>
        <translation>জুলিয়ান বছর, 365.25 দিন</translation>
    </message>
    <message>
        <source>Sidereal year, 365.256364 days</source>
        <translation>নাক্ষত্র বছর, 365.256364 দিন</translation>
    </message>
    <message>
        <source>Savana year, 360 days</source>
        <translation>সাবন বছর, 360 দিন</translation>
    </message>
    <message>
        <source>Year length</source>
        <translation>বছরের দৈর্ঘ্য</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>ছাপুন (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the dasas</source>
        <translation>দশা ছাপুন</translation>
    </message>
    <message>
        <source>Whether the system applies</source>
        <translation>পদ্ধতি প্রযোজ্য কি না</translation>
    </message>
    <message>
        <source>Timeline of the maha dasas</source>
        <translation>মহাদশার সময়রেখা</translation>
    </message>
    <message>
        <source>Running periods</source>
        <translation>চলতি কাল</translation>
    </message>
    <message>
        <source>Lord</source>
        <translation>অধিপতি</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>End</source>
        <translation>শেষ</translation>
    </message>
    <message>
        <source>Age at start</source>
        <translation>শুরুতে বয়স</translation>
    </message>
    <message>
        <source>Dasa periods</source>
        <translation>দশাকাল</translation>
    </message>
    <message>
        <source>Maha dasas; open a row for its periods, down to the prana dasas</source>
        <translation>মহাদশা; প্রাণ দশা পর্যন্ত কালের জন্য সারি খুলুন</translation>
    </message>
    <message>
        <source>Jaimini</source>
        <translation>জৈমিনি</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>মান</translation>
    </message>
    <message>
        <source>Jaimini tables</source>
        <translation>জৈমিনি সারণি</translation>
    </message>
    <message>
        <source> — applies</source>
        <translation> — প্রযোজ্য</translation>
    </message>
    <message>
        <source>. Rules: %1.</source>
        <translation>। নিয়ম: %1।</translation>
    </message>
    <message>
        <source>Running periods: no moment chosen</source>
        <translation>চলতি কাল: মুহূর্ত বাছা হয়নি</translation>
    </message>
    <message>
        <source>Running at %1 (the Charts page&apos;s transit moment, on the birth&apos;s clock): %2</source>
        <translation>%1-এ চলতি (কোষ্ঠী পৃষ্ঠার গোচর মুহূর্ত, জন্মের ঘড়িতে): %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>Chara karakas (eight, BPHS ch. 32)</source>
        <translation>চর কারক (আট, BPHS অ. 32)</translation>
    </message>
    <message>
        <source>Arudha padas (BPHS ch. 29)</source>
        <translation>আরূঢ় পদ (BPHS অ. 29)</translation>
    </message>
    <message>
        <source>Arudha lagna (A1)</source>
        <translation>আরূঢ় লগ্ন (A1)</translation>
    </message>
    <message>
        <source>Upapada (A12)</source>
        <translation>উপপদ (A12)</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>A%1</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <translation>%2-এর জন্য %1</translation>
    </message>
    <message>
        <source>Special lagnas (BPHS ch. 5)</source>
        <translation>বিশেষ লগ্ন (BPHS অ. 5)</translation>
    </message>
    <message>
        <source>Bhava lagna</source>
        <translation>ভাব লগ্ন</translation>
    </message>
    <message>
        <source>Hora lagna</source>
        <translation>হোরা লগ্ন</translation>
    </message>
    <message>
        <source>Ghati lagna</source>
        <translation>ঘটী লগ্ন</translation>
    </message>
    <message>
        <source>Varnada lagna</source>
        <translation>বর্ণদ লগ্ন</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু নয়</translation>
    </message>
    <message>
        <source>no sunrise in the day and a half before the birth</source>
        <translation>জন্মের আগের দেড় দিনে সূর্যোদয় নেই</translation>
    </message>
    <message>
        <source>Argala on the lagna (BPHS ch. 31)</source>
        <translation>লগ্নে অর্গলা (BPHS অ. 31)</translation>
    </message>
    <message>
        <source>House %1 against %2</source>
        <translation>ভাব %1 বনাম %2</translation>
    </message>
    <message>
        <source>%1 planets against %2: %3</source>
        <translation>%1 গ্রহ বনাম %2: %3</translation>
    </message>
    <message>
        <source>prevails</source>
        <translation>প্রবল</translation>
    </message>
    <message>
        <source>obstructed or none</source>
        <translation>বাধাপ্রাপ্ত বা নেই</translation>
    </message>
</context>
<context>
    <name>orvano::app::PageTabs</name>
    <message>
        <source>Pages</source>
        <translation>পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Page %1 of %2; Ctrl+Tab or Ctrl+Page Down and Ctrl+Shift+Tab or Ctrl+Page Up change the page</source>
        <translation>পৃষ্ঠা %1 / %2; Ctrl+Tab বা Ctrl+Page Down এবং Ctrl+Shift+Tab বা Ctrl+Page Up পৃষ্ঠা বদলায়</translation>
    </message>
</context>
<context>
    <name>orvano::app::TFormOrvano</name>
    <message>
        <source>Orvano Windows Desktop</source>
        <translation>ওর্ভানো ডেস্কটপ</translation>
    </message>
    <message>
        <source>Press GO on the Data page first: the bride (A) is the chart calculated there.</source>
        <translation>আগে তথ্য পৃষ্ঠায় GO টিপুন: কনে (ক) সেখানে গণনা করা কোষ্ঠী।</translation>
    </message>
    <message>
        <source>The groom&apos;s chart cannot be calculated for this birth data.</source>
        <translation>এই জন্ম তথ্যে বরের কোষ্ঠী গণনা করা যায় না।</translation>
    </message>
    <message>
        <source>Open a folder of birth files</source>
        <translation>জন্ম ফাইলের ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Open a list of charts</source>
        <translation>কোষ্ঠীর তালিকা খুলুন</translation>
    </message>
    <message>
        <source>Birth files (*.csv *.orv *.jhd);;All Files (*)</source>
        <translation>জন্ম ফাইল (*.csv *.orv *.jhd);;সব ফাইল (*)</translation>
    </message>
</context>
</TS>
