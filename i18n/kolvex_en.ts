<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>AlarmCommand</name>
    <message>
        <source>při upozornění</source>
        <translation>at the alarm</translation>
    </message>
    <message>
        <source>při AOS</source>
        <translation>at AOS</translation>
    </message>
    <message>
        <source>při LOS</source>
        <translation>at LOS</translation>
    </message>
    <message>
        <source>Příkaz %1 (%2)</source>
        <translation>The command %1 (%2)</translation>
    </message>
    <message>
        <source>%1 nespuštěn: předchozí příkaz ještě běží.</source>
        <translation>%1 was not started: the previous command is still running.</translation>
    </message>
    <message>
        <source>%1 skončil pádem.</source>
        <translation>%1 crashed.</translation>
    </message>
    <message>
        <source>%1 skončil pádem: %2</source>
        <translation>%1 crashed: %2</translation>
    </message>
    <message>
        <source>%1 skončil s kódem %2.</source>
        <translation>%1 ended with exit code %2.</translation>
    </message>
    <message>
        <source>%1 skončil s kódem %2: %3</source>
        <translation>%1 ended with exit code %2: %3</translation>
    </message>
    <message>
        <source>%1 nelze spustit: %2 (%3)</source>
        <translation>%1 cannot be started: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>AlarmNotifier</name>
    <message>
        <source>Otevřít přelet</source>
        <translation>Open pass</translation>
    </message>
    <message>
        <source>Vyšla družice</source>
        <translation>Satellite risen</translation>
    </message>
    <message>
        <source>Západ </source>
        <translation>Sets </translation>
    </message>
    <message>
        <source>Východ </source>
        <translation>Rises </translation>
    </message>
</context>
<context>
    <name>AlarmPage</name>
    <message>
        <source>Upozorňovat před přelety</source>
        <translation>Alarm before passes</translation>
    </message>
    <message>
        <source>Jen viditelné přelety</source>
        <translation>Visible passes only</translation>
    </message>
    <message>
        <source>Jen přelety označené v tabulce</source>
        <translation>Only passes marked in the table</translation>
    </message>
    <message>
        <source>Spustit příkaz i při upozornění</source>
        <translation>Run the command at the alarm too</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>vypnuto</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Zeptat se</source>
        <translation>Ask</translation>
    </message>
    <message>
        <source>Běžet dál v oznamovací oblasti</source>
        <translation>Keep running in the system tray</translation>
    </message>
    <message>
        <source>Skončit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Předstih</source>
        <translation>Lead time</translation>
    </message>
    <message>
        <source>Nejnižší kulminace</source>
        <translation>Lowest culmination</translation>
    </message>
    <message>
        <source>Příkaz při AOS a LOS
(program, pak každý
argument na řádku)</source>
        <translation>Command at AOS and LOS
(the program, then each
argument on a line)</translation>
    </message>
    <message>
        <source>Zavření okna</source>
        <translation>Closing the window</translation>
    </message>
</context>
<context>
    <name>AlarmTexts</name>
    <message>
        <source>%1 za %2 min</source>
        <translation>%1 in %2 min</translation>
    </message>
    <message>
        <source>Východ v %1, azimut %2, kulminace %3. %4</source>
        <translation>Rises at %1, azimuth %2, culmination %3. %4</translation>
    </message>
    <message>
        <source>Přelet je viditelný.</source>
        <translation>The pass is visible.</translation>
    </message>
    <message>
        <source>Přelet není viditelný.</source>
        <translation>The pass is not visible.</translation>
    </message>
    <message>
        <source>%1 vychází</source>
        <translation>%1 is rising</translation>
    </message>
    <message>
        <source>Západ v %1, azimut %2, kulminace %3.</source>
        <translation>Sets at %1, azimuth %2, culmination %3.</translation>
    </message>
</context>
<context>
    <name>AlarmTray</name>
    <message>
        <source>Upozornění na přelety jsou zapnutá. Má Kolvex po zavření okna běžet dál v oznamovací oblasti?</source>
        <translation>Pass alarms are on. Should Kolvex keep running in the system tray when its window is closed?</translation>
    </message>
    <message>
        <source>Otevřít okno</source>
        <translation>Open window</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CalculationRun</name>
    <message>
        <source> a dalších %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Dráhy těchto družic nebylo možné spočítat (neplatné nebo zastaralé elementy), jejich výpočet byl vynechán:
</source>
        <translation>The orbits of these satellites could not be computed (invalid or outdated elements); they were left out:
</translation>
    </message>
    <message>
        <source>Data pro družici %1 v souboru nenalezena.</source>
        <translation>No data for satellite %1 in the file.</translation>
    </message>
    <message>
        <source>Data těchto družic v souboru nenalezena, jejich výpočet byl vynechán:
</source>
        <translation>No data for these satellites in the file; they were left out:
</translation>
    </message>
    <message>
        <source>Přesnost času musí být alespoň 1 s (v nastavení je %1 s). Výpočet nebyl proveden.</source>
        <translation>The time precision must be at least 1 s (the settings give %1 s). Nothing was computed.</translation>
    </message>
    <message>
        <source>Měsíc začátku výpočtu musí být 1 až 12 (v nastavení je %1). Výpočet nebyl proveden.</source>
        <translation>The month of the start must be 1 to 12 (the settings give %1). Nothing was computed.</translation>
    </message>
    <message>
        <source> Probíhá výpočet satelitu %1 z %2, přerušení ESC</source>
        <translation> Computing satellite %1 of %2, ESC to stop</translation>
    </message>
    <message>
        <source>Az/El/Time pro:</source>
        <translation>Az/El/Time for:</translation>
    </message>
    <message>
        <source> Stáří dat </source>
        <translation> Data age </translation>
    </message>
    <message>
        <source> dnů  Az/El/Time pro:</source>
        <translation> days  Az/El/Time for:</translation>
    </message>
    <message>
        <source>Přesnost času může být nejvýše %1 s (v nastavení je %2 s), jinak by se přelety mohly ztratit. Výpočet nebyl proveden.</source>
        <translation>The time precision may be at most %1 s (the settings have %2 s), or passes could be lost. Nothing was computed.</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>Písmo</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Tučné</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kurzíva</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>O. K.</source>
        <translation>O. K.</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Soubory TLE a OMM (*.tle *.txt *.csv *.json *.xml)</source>
        <translation>TLE and OMM files (*.tle *.txt *.csv *.json *.xml)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>ClockOptions</name>
    <message>
        <source>--clock: čekán světový čas ISO 8601 (2026-05-31T12:00:00Z), zadáno „%1“.</source>
        <translation>--clock: expected a universal time in ISO 8601 (2026-05-31T12:00:00Z), got “%1”.</translation>
    </message>
    <message>
        <source>--clock-rate: čekáno číslo větší než 0 do %1, zadáno „%2“.</source>
        <translation>--clock-rate: expected a number greater than 0 up to %1, got “%2”.</translation>
    </message>
    <message>
        <source>Simulované hodiny: začnou v tomto světovém čase (ISO 8601, 2026-05-31T12:00:00Z).</source>
        <translation>Simulated clock: starts at this universal time (ISO 8601, 2026-05-31T12:00:00Z).</translation>
    </message>
    <message>
        <source>ČAS</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Simulované hodiny běží tolikrát rychleji (výchozí 1).</source>
        <translation>The simulated clock runs this many times faster (default 1).</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>Stahuji %1</source>
        <translation>Downloading %1</translation>
    </message>
    <message>
        <source>Přerušit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stahování elementů</source>
        <translation>Downloading elements</translation>
    </message>
    <message>
        <source>Stahuji %1
%2</source>
        <translation>Downloading %1
%2</translation>
    </message>
</context>
<context>
    <name>ElementDataCheck</name>
    <message>
        <source>na řádku %1 chybí řádek 1 sady elementů</source>
        <translation>line 1 of an element set is missing at line %1</translation>
    </message>
    <message>
        <source>na řádku %1 chybí řádek 2 sady elementů</source>
        <translation>line 2 of an element set is missing at line %1</translation>
    </message>
    <message>
        <source>řádek %1 je kratší než %2 znaků</source>
        <translation>line %1 is shorter than %2 characters</translation>
    </message>
    <message>
        <source>záznam OMM na řádku %1 není celý nebo jej nelze přečíst</source>
        <translation>the OMM record on line %1 is incomplete or cannot be read</translation>
    </message>
</context>
<context>
    <name>ElementDownload</name>
    <message>
        <source>příliš mnoho přesměrování (přesměrování v kruhu)</source>
        <translation>too many redirections (a redirection loop)</translation>
    </message>
    <message>
        <source>přesměrování na adresu, která není http ani https</source>
        <translation>a redirection to an address that is neither http nor https</translation>
    </message>
    <message>
        <source>server ukončil spojení před koncem dat</source>
        <translation>the server closed the connection before the end of the data</translation>
    </message>
    <message>
        <source>server %1 odmítl spojení</source>
        <translation>the server %1 refused the connection</translation>
    </message>
    <message>
        <source>spojení se serverem se nepodařilo navázat, síť není dostupná (%1)</source>
        <translation>could not connect to the server, the network is unreachable (%1)</translation>
    </message>
    <message>
        <source>server poslal poškozená komprimovaná data (%1), nelze je rozbalit</source>
        <translation>the server sent damaged compressed data (%1) that cannot be unpacked</translation>
    </message>
    <message>
        <source>adresa musí začínat http:// nebo https://</source>
        <translation>the address must start with http:// or https://</translation>
    </message>
    <message>
        <source>Zdroj %1 byl do souboru %2 stažen před %3 min; znovu jej lze stáhnout až 2 hodiny po posledním stažení.</source>
        <translation>The source %1 was downloaded into the file %2 %3 min ago; it can be downloaded again 2 hours after the last download.</translation>
    </message>
    <message>
        <source>Zdroj %1 byl před %2 min stažen do souboru %3; znovu jej lze stáhnout až 2 hodiny po posledním stažení. %4</source>
        <translation>The source %1 was downloaded %2 min ago into the file %3; it can be downloaded again 2 hours after the last download. %4</translation>
    </message>
    <message>
        <source>server poslal prázdnou odpověď</source>
        <translation>the server sent an empty answer</translation>
    </message>
    <message>
        <source>odpověď neobsahuje údaje o družicích (elementy drah)</source>
        <translation>the answer holds no satellite data (orbital elements)</translation>
    </message>
    <message>
        <source>Stahování z %1 bylo přerušeno. %2</source>
        <translation>The download from %1 was interrupted. %2</translation>
    </message>
    <message>
        <source>server %1 s neposlal žádná data (vypršel časový limit)</source>
        <translation>the server sent no data for %1 s (timed out)</translation>
    </message>
    <message>
        <source>stahování nebylo dokončeno do %1 s (vypršel celkový časový limit)</source>
        <translation>the download did not finish within %1 s (overall time limit)</translation>
    </message>
    <message>
        <source>odpověď je větší než %1 MB</source>
        <translation>the answer is larger than %1 MB</translation>
    </message>
    <message>
        <source>Soubor %1 je aktuální: zdroj %2 od posledního stažení nic nového nemá.</source>
        <translation>The file %1 is up to date: the source %2 has nothing new since the last download.</translation>
    </message>
    <message>
        <source>přesměrování v kruhu nebo na nedovolenou adresu (HTTP %1)</source>
        <translation>a redirection loop or a redirection to a forbidden address (HTTP %1)</translation>
    </message>
    <message>
        <source>server odpověděl chybou HTTP %1 %2</source>
        <translation>the server answered with the HTTP error %1 %2</translation>
    </message>
    <message>
        <source>Soubor %1 byl aktualizován ze zdroje %2.</source>
        <translation>The file %1 was updated from the source %2.</translation>
    </message>
    <message>
        <source>Data ze zdroje %1 se nepodařilo zapsat do souboru %2 (%3). %4</source>
        <translation>The data from the source %1 could not be written to the file %2 (%3). %4</translation>
    </message>
    <message>
        <source>Stažení z %1 se nepodařilo: %2. %3</source>
        <translation>The download from %1 failed: %2. %3</translation>
    </message>
    <message>
        <source>Soubor zůstal beze změny.</source>
        <translation>The file was left unchanged.</translation>
    </message>
    <message>
        <source>Soubor nebyl vytvořen.</source>
        <translation>The file was not created.</translation>
    </message>
    <message>
        <source>Soubor %1 zůstal beze změny.</source>
        <translation>The file %1 was left unchanged.</translation>
    </message>
    <message>
        <source>Soubor %1 nebyl vytvořen.</source>
        <translation>The file %1 was not created.</translation>
    </message>
    <message>
        <source>odpověď není celá: %1</source>
        <translation>the answer is incomplete: %1</translation>
    </message>
    <message>
        <source>odpověď obsahuje jen %1 sad elementů, dosavadní soubor %2; méně než %3 % z nich se nepřijímá</source>
        <translation>the answer holds only %1 element sets, the current file %2; fewer than %3 % of them are not accepted</translation>
    </message>
    <message>
        <source>odpověď by po rozbalení byla větší než %1 MB, proto byla odmítnuta</source>
        <translation>the answer would be larger than %1 MB once unpacked, so it was refused</translation>
    </message>
    <message>
        <source>%1 Řádků s chybným kontrolním součtem: %2; soubor se přesto čte.</source>
        <translation>%1 Lines with a wrong checksum: %2; the file is read all the same.</translation>
    </message>
</context>
<context>
    <name>ElementFile</name>
    <message>
        <source>%1 je složka, ne soubor s údaji o družicích.</source>
        <translation>%1 is a folder, not a file of satellite data.</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor (je to roura, soket nebo zařízení), údaje o družicích z něj číst nelze.</source>
        <translation>%1 is not a regular file (it is a pipe, a socket or a device); satellite data cannot be read from it.</translation>
    </message>
    <message>
        <source>Soubor %1 je větší než 256 MB, údaje o družicích z něj nelze načíst.</source>
        <translation>The file %1 is larger than 256 MB; satellite data cannot be read from it.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze načíst: %2.</source>
        <translation>The file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Soubor %1 neobsahuje žádnou sadu elementů.</source>
        <translation>The file %1 holds no element set.</translation>
    </message>
</context>
<context>
    <name>ElementSources</name>
    <message>
        <source>Meteorologické družice</source>
        <translation>Weather satellites</translation>
    </message>
    <message>
        <source>Družice NOAA</source>
        <translation>NOAA satellites</translation>
    </message>
    <message>
        <source>Radioamatérské družice</source>
        <translation>Amateur radio satellites</translation>
    </message>
    <message>
        <source>Vesmírné stanice</source>
        <translation>Space stations</translation>
    </message>
    <message>
        <source>Navigační družice (GNSS)</source>
        <translation>Navigation satellites (GNSS)</translation>
    </message>
    <message>
        <source>Geostacionární družice</source>
        <translation>Geostationary satellites</translation>
    </message>
    <message>
        <source>Starlink</source>
        <translation>Starlink</translation>
    </message>
    <message>
        <source>Nejjasnější družice</source>
        <translation>Brightest satellites</translation>
    </message>
    <message>
        <source>Starty posledních 30 dnů</source>
        <translation>Launches of the last 30 days</translation>
    </message>
    <message>
        <source>Všechny aktivní družice</source>
        <translation>All active satellites</translation>
    </message>
</context>
<context>
    <name>ElementUpdate</name>
    <message>
        <source>Aktualizovat</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Aktualizovat data</source>
        <translation>Update data</translation>
    </message>
    <message>
        <source>Stáhne soubor s elementy z jeho zdroje</source>
        <translation>Downloads the element file from its source</translation>
    </message>
    <message>
        <source>Soubor s elementy nemá zdroj. Zvolte jej v Nastavení na kartě Družice (Zdroj).</source>
        <translation>The element file has no source. Choose one in Settings on the Satellites page (Source).</translation>
    </message>
    <message>
        <source>Elementy některých družic jsou starší než 7 dní (nejstarší %1 dní), přelety z nich mohou být nepřesné.</source>
        <translation>The elements of some satellites are older than 7 days (the oldest %1 days); their passes may be inaccurate.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>Soubor elementů nenalezen: %1</source>
        <translation>Element file not found: %1</translation>
    </message>
    <message>
        <source>Nejstarší elementy v souboru: %1</source>
        <translation>Oldest elements in the file: %1</translation>
    </message>
    <message>
        <source>Stáří nejstarší sady elementů v souboru ode dneška, podle její epochy. „Stáří dat“ vlevo je průměrné stáří sad vypočtených družic k začátku výpočtu.</source>
        <translation>How old the oldest element set of the file is today, from its epoch. “Data age” at the left is the average age of the computed satellites’ sets at the start of the calculation.</translation>
    </message>
    <message>
        <source>Nestaženo</source>
        <translation>Not downloaded</translation>
    </message>
    <message>
        <source>Staženo před %1</source>
        <translation>Downloaded %1 ago</translation>
    </message>
</context>
<context>
    <name>EnhEdits</name>
    <message>
        <source>&apos;%1&apos; není platné celé číslo</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platné reálné číslo</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
</context>
<context>
    <name>FollowCommand</name>
    <message>
        <source>Rotátor nehlásí parkovací polohu ani %1 s po západu.</source>
        <translation>The rotator does not report the park position even %1 s after the set.</translation>
    </message>
    <message>
        <source>%1: příkazy provedené %2, odmítnuté %3.</source>
        <translation>%1: commands carried out %2, refused %3.</translation>
    </message>
    <message>
        <source>Rotátor: největší odchylka od cíle %1°.</source>
        <translation>Rotator: largest distance from the target %1°.</translation>
    </message>
    <message>
        <source>Přelet %1: východ %2, západ %3, nejvýše %4°.</source>
        <translation>Pass of %1: rise %2, set %3, highest %4°.</translation>
    </message>
    <message>
        <source>Družice %1 v intervalu výpočtu už nepřelétá.</source>
        <translation>The satellite %1 makes no further pass in the interval.</translation>
    </message>
    <message>
        <source>Rotátor</source>
        <translation>Rotator</translation>
    </message>
    <message>
        <source>Rádio</source>
        <translation>Radio</translation>
    </message>
</context>
<context>
    <name>FollowPanel</name>
    <message>
        <source>Sledovat</source>
        <translation>Follow</translation>
    </message>
    <message>
        <source>Rotátor</source>
        <translation>Rotator</translation>
    </message>
    <message>
        <source>Rádio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Další přelet</source>
        <translation>Next pass</translation>
    </message>
    <message>
        <source>Po západu sledovat další přelet téže družice</source>
        <translation>After the set, follow the same satellite&apos;s next pass</translation>
    </message>
    <message>
        <source>nezadána</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Uplink</source>
        <translation>Uplink</translation>
    </message>
    <message>
        <source>Do východu %1%2</source>
        <translation>Rise in %1%2</translation>
    </message>
    <message>
        <source>, anténa čeká na azimutu východu</source>
        <translation>, the antenna waits at the rise azimuth</translation>
    </message>
    <message>
        <source>Přelet skončil.</source>
        <translation>The pass is over.</translation>
    </message>
    <message>
        <source>Družice: azimut %1, elevace %2</source>
        <translation>Satellite: azimuth %1, elevation %2</translation>
    </message>
    <message>
        <source>Cíl rotátoru: %1, %2</source>
        <translation>Rotator target: %1, %2</translation>
    </message>
    <message>
        <source>Rotátor hlásí: %1, %2</source>
        <translation>Rotator reports: %1, %2</translation>
    </message>
    <message>
        <source>Downlink %1, uplink %2</source>
        <translation>Downlink %1, uplink %2</translation>
    </message>
</context>
<context>
    <name>GuardedRead</name>
    <message>
        <source>Soubor %1 neexistuje.</source>
        <translation>The file %1 does not exist.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít: chybí oprávnění ke čtení.</source>
        <translation>The file %1 cannot be opened: no permission to read it.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze otevřít.</source>
        <translation>The file %1 cannot be opened.</translation>
    </message>
    <message>
        <source>%1 je složka, ne soubor.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>%1 není obyčejný soubor (je to roura, soket nebo zařízení).</source>
        <translation>%1 is not a regular file (it is a pipe, a socket or a device).</translation>
    </message>
    <message>
        <source>Soubor %1 je větší než %2.</source>
        <translation>The file %1 is larger than %2.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze přečíst.</source>
        <translation>The file %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>HamlibLink</name>
    <message>
        <source>%1: spojeno s %2.</source>
        <translation>%1: connected to %2.</translation>
    </message>
    <message>
        <source>%1: spojení s %2 se přerušilo (%3); zkouším to znovu.</source>
        <translation>%1: the connection to %2 broke (%3); trying again.</translation>
    </message>
    <message>
        <source>%1: %2 není dostupný (%3); zkouším to znovu.</source>
        <translation>%1: %2 is not reachable (%3); trying again.</translation>
    </message>
    <message>
        <source>%1: %2 neodpověděl do %3 s; zkouším to znovu.</source>
        <translation>%1: %2 did not answer within %3 s; trying again.</translation>
    </message>
    <message>
        <source>%1: %2 odpověděl nesrozumitelně; zkouším to znovu.</source>
        <translation>%1: %2 gave an answer that cannot be understood; trying again.</translation>
    </message>
    <message>
        <source>%1: %2 odmítl příkaz %3 (RPRT %4).</source>
        <translation>%1: %2 refused the command %3 (RPRT %4).</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Napoveda.htm</source>
        <comment>the help page in this language</comment>
        <translation>Help.htm</translation>
    </message>
    <message>
        <source>Soubor nápovědy %1 nebyl nalezen.</source>
        <translation>The help file %1 was not found.</translation>
    </message>
</context>
<context>
    <name>LinksPage</name>
    <message>
        <source>j. š.</source>
        <translation>S</translation>
    </message>
    <message>
        <source>s. š.</source>
        <translation>N</translation>
    </message>
    <message>
        <source>z. d.</source>
        <translation>W</translation>
    </message>
    <message>
        <source>v. d.</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Kolvex.htm</source>
        <comment>the links page in this language</comment>
        <translation>Links.htm</translation>
    </message>
    <message>
        <source>Stránku s odkazy %1 nelze přečíst (%2).</source>
        <translation>The links page %1 cannot be read (%2).</translation>
    </message>
    <message>
        <source>Stránku s odkazy nelze zapsat do souboru %1 (%2).</source>
        <translation>The links page cannot be written to the file %1 (%2).</translation>
    </message>
    <message>
        <source>Stránku s odkazy %1 se nepodařilo otevřít: nelze spustit webový prohlížeč.</source>
        <translation>The links page %1 could not be opened: no web browser can be started.</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Názvy družic</source>
        <translation>Satellite names</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Klepnutím na družici zobrazíte její další přelet.</source>
        <translation>Click a satellite to see its next pass.</translation>
    </message>
    <message>
        <source>Střed mapy:</source>
        <translation>Map centre:</translation>
    </message>
    <message>
        <source>%1: žádný přelet v příštích %2 dnech</source>
        <translation>%1: no pass in the next %2 days</translation>
    </message>
    <message>
        <source>%1: nezapadá</source>
        <translation>%1: never sets</translation>
    </message>
    <message>
        <source>%1: východ %2, max. %3° v %4, západ %5</source>
        <translation>%1: rise %2, max. %3° at %4, set %5</translation>
    </message>
</context>
<context>
    <name>OmmCsv</name>
    <message>
        <source>v řádku %1 nejsou uzavřeny uvozovky</source>
        <translation>the quotes in line %1 are not closed</translation>
    </message>
    <message>
        <source>v řádku %1 následuje za uzavíracími uvozovkami další text</source>
        <translation>in line %1 more text follows the closing quotes</translation>
    </message>
    <message>
        <source>v záhlaví CSV chybí sloupec %1</source>
        <translation>the CSV header lacks the column %1</translation>
    </message>
    <message>
        <source>v záhlaví CSV chybí sloupce %1</source>
        <translation>the CSV header lacks the columns %1</translation>
    </message>
    <message>
        <source>data CSV nemají záhlaví</source>
        <translation>the CSV data have no header</translation>
    </message>
    <message>
        <source>řádku %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>řádek %1 má %2 polí, záhlaví %3</source>
        <translation>line %1 has %2 fields, the header %3</translation>
    </message>
</context>
<context>
    <name>OmmJson</name>
    <message>
        <source>data JSON nelze přečíst (znak %1): %2</source>
        <translation>the JSON data cannot be read (character %1): %2</translation>
    </message>
    <message>
        <source>záznamu %1</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>záznam %1 není objekt JSON</source>
        <translation>record %1 is not a JSON object</translation>
    </message>
    <message>
        <source>v %1 má %2 hodnotu, která není číslo ani text</source>
        <translation>in %1, %2 has a value that is neither a number nor a text</translation>
    </message>
</context>
<context>
    <name>OmmRecord</name>
    <message>
        <source>v %1 má %2 hodnotu %3, která není číslo</source>
        <translation>in %1, %2 has the value %3, which is not a number</translation>
    </message>
    <message>
        <source>v %1 má %2 hodnotu %3, která není celé číslo od 0 do 999999999</source>
        <translation>in %1, %2 has the value %3, which is not a whole number from 0 to 999999999</translation>
    </message>
    <message>
        <source>v %1 má EPOCH hodnotu %2, která není datum a čas UTC ve tvaru RRRR-MM-DDThh:mm:ss</source>
        <translation>in %1, EPOCH has the value %2, which is not a UTC date and time of the form YYYY-MM-DDThh:mm:ss</translation>
    </message>
    <message>
        <source>v %1 leží EPOCH %2 mimo roky %3 až %4</source>
        <translation>in %1, the EPOCH %2 lies outside the years %3 to %4</translation>
    </message>
    <message>
        <source>v %1 chybí %2</source>
        <translation>%1 lacks %2</translation>
    </message>
</context>
<context>
    <name>OmmXml</name>
    <message>
        <source>data XML nelze přečíst (řádek %1): %2</source>
        <translation>the XML data cannot be read (line %1): %2</translation>
    </message>
    <message>
        <source>prvek &lt;omm&gt; leží v jiném prvku &lt;omm&gt;</source>
        <translation>an &lt;omm&gt; element lies within another &lt;omm&gt; element</translation>
    </message>
    <message>
        <source>prvku &lt;omm&gt; č. %1</source>
        <translation>&lt;omm&gt; element no. %1</translation>
    </message>
    <message>
        <source>data XML neobsahují žádný prvek &lt;omm&gt;</source>
        <translation>the XML data hold no &lt;omm&gt; element</translation>
    </message>
</context>
<context>
    <name>OutputText</name>
    <message>
        <source>Satelit               datum   vychod azimut   zapad  azimut max.el. azimut</source>
        <translation>Satellite             date    rise   azim.    set    azim.  max.el. azim.</translation>
    </message>
</context>
<context>
    <name>PassExport</name>
    <message>
        <source>Východ: azimut %1</source>
        <translation>Rise: azimuth %1</translation>
    </message>
    <message>
        <source>Kulminace: azimut %1, výška %2</source>
        <translation>Culmination: azimuth %1, elevation %2</translation>
    </message>
    <message>
        <source>Západ: azimut %1</source>
        <translation>Set: azimuth %1</translation>
    </message>
    <message>
        <source>Viditelný %1–%2 UT, nejvyšší výška %3</source>
        <translation>Visible %1–%2 UT, highest elevation %3</translation>
    </message>
    <message>
        <source>Neviditelný</source>
        <translation>Not visible</translation>
    </message>
    <message>
        <source>%1 za %2 min</source>
        <translation>%1 in %2 min</translation>
    </message>
    <message>
        <source>%1, max. výška %2</source>
        <translation>%1, max. elevation %2</translation>
    </message>
</context>
<context>
    <name>PassFiles</name>
    <message>
        <source>Není vybrán žádný přelet.</source>
        <translation>No pass is selected.</translation>
    </message>
    <message>
        <source>Tabulka neobsahuje žádné přelety.</source>
        <translation>The table holds no passes.</translation>
    </message>
    <message>
        <source>Export do kalendáře</source>
        <translation>Export to a calendar</translation>
    </message>
    <message>
        <source>iCalendar (*.ics)</source>
        <translation>iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>prelety.ics</source>
        <translation>passes.ics</translation>
    </message>
    <message>
        <source>Nepodařilo se zapsat soubor %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Není co tisknout - tabulka neobsahuje žádné údaje.</source>
        <translation>Nothing to print - the table is empty.</translation>
    </message>
    <message>
        <source>Výstupní soubor</source>
        <translation>Output file</translation>
    </message>
    <message>
        <source>Název souboru</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Zadejte prosím název výstupního souboru.</source>
        <translation>Please enter the name of the output file.</translation>
    </message>
    <message>
        <source>Nepodařilo se vytvořit výstupní soubor</source>
        <translation>The output file could not be created</translation>
    </message>
    <message>
        <source>Chyba zápisu do výstupního souboru %1: %2</source>
        <translation>Error writing the output file %1: %2</translation>
    </message>
</context>
<context>
    <name>PassFormats</name>
    <message>
        <source>Měsíc začátku výpočtu musí být 1 až 12 (v nastavení je %1).</source>
        <translation>The month of the start must be 1 to 12 (the settings give %1).</translation>
    </message>
    <message>
        <source>Nebylo možno přečíst soubor s údaji o družicích
</source>
        <translation>The file of satellite data could not be read
</translation>
    </message>
    <message>
        <source>Data pro družici %1 v souboru nenalezena.</source>
        <translation>No data for satellite %1 in the file.</translation>
    </message>
</context>
<context>
    <name>PassSearch</name>
    <message>
        <source>Chyba při řešení půlením intervalu</source>
        <translation>Error in the interval-halving search</translation>
    </message>
</context>
<context>
    <name>PassTableCommand</name>
    <message>
        <source>Nebylo možno přečíst soubor s údaji o družicích
</source>
        <translation>The file of satellite data could not be read
</translation>
    </message>
    <message>
        <source>Probíhá třídění výsledné tabulky</source>
        <translation>Sorting the table</translation>
    </message>
    <message>
        <source>Přerušit výpočet?</source>
        <translation>Stop the calculation?</translation>
    </message>
</context>
<context>
    <name>PassTableView</name>
    <message>
        <source>Další: %1 za %2</source>
        <translation>Next: %1 in %2</translation>
    </message>
</context>
<context>
    <name>PassWindow</name>
    <message>
        <source>Přelet %1</source>
        <translation>Pass of %1</translation>
    </message>
    <message>
        <source>nezadána</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Krok tabulky</source>
        <translation>Table step</translation>
    </message>
    <message>
        <source>Downlink</source>
        <translation>Downlink</translation>
    </message>
    <message>
        <source>Přelet ještě nezačal.</source>
        <translation>The pass has not begun yet.</translation>
    </message>
    <message>
        <source>Přelet skončil.</source>
        <translation>The pass is over.</translation>
    </message>
    <message>
        <source>Nyní: azimut %1, elevace %2, vzdálenost %3 km</source>
        <translation>Now: azimuth %1, elevation %2, range %3 km</translation>
    </message>
    <message>
        <source>%1  %2
Východ %3  azimut %4
Kulminace %5  elevace %6  azimut %7
Západ %8  azimut %9</source>
        <translation>%1  %2
Rise %3  azimuth %4
Culmination %5  elevation %6  azimuth %7
Set %8  azimuth %9</translation>
    </message>
    <message>
        <source>
Viditelný %1 až %2, nejvýše %3</source>
        <translation>
Visible %1 to %2, highest %3</translation>
    </message>
    <message>
        <source>
Pouhým okem neviditelný</source>
        <translation>
Not visible to the naked eye</translation>
    </message>
    <message>
        <source>Družice nezapadá, přelet nemá východ ani západ.</source>
        <translation>The satellite never sets; the pass has no rise and no set.</translation>
    </message>
    <message>
        <source>Dráhové elementy družice %1 nejsou k dispozici.</source>
        <translation>The orbital elements of the satellite %1 are not available.</translation>
    </message>
</context>
<context>
    <name>PassesCommand</name>
    <message>
        <source>Zobrazí tuto nápovědu.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Vypíše verzi programu.</source>
        <translation>Prints the program&apos;s version.</translation>
    </message>
    <message>
        <source>SOUBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Soubor s elementy družic místo Soubor z nastavení.</source>
        <translation>Element file instead of Soubor from the settings.</translation>
    </message>
    <message>
        <source>Všechny družice souboru s elementy v jeho pořadí, každé jméno jednou.</source>
        <translation>All satellites of the element file in its order, each name once.</translation>
    </message>
    <message>
        <source>Začátek v místním čase pásma, „D.M.RRRR H:MM“, nebo ISO 8601 na celou minutu: 2026-05-31T19:00:00Z světového času, bez Z (nebo posunu) v místním čase pásma.</source>
        <translation>Start in the zone&apos;s local time, “D.M.YYYY H:MM”, or ISO 8601 to the whole minute: 2026-05-31T19:00:00Z in universal time, without Z (or an offset) in the zone&apos;s local time.</translation>
    </message>
    <message>
        <source>D.M.RRRR H:MM</source>
        <translation>D.M.YYYY H:MM</translation>
    </message>
    <message>
        <source>Délka intervalu ve dnech.</source>
        <translation>Length of the interval in days.</translation>
    </message>
    <message>
        <source>Délka intervalu v hodinách; s --days se k nim přičte.</source>
        <translation>Length of the interval in hours; with --days they are added.</translation>
    </message>
    <message>
        <source>Přesnost časů v sekundách (%1 až %2, jako v nastavení); přelety se najdou při každé.</source>
        <translation>Precision of the times in seconds (%1 to %2, as in the settings); passes are found at any.</translation>
    </message>
    <message>
        <source>Spočte polohu v každém kroku, i kde družice vyjít nemůže (pomalejší, pro kontrolu; tabulka je stejná).</source>
        <translation>Computes the position at every step, even where the satellite cannot rise (slower, for checking; the table is the same).</translation>
    </message>
    <message>
        <source>Obzor: výška ve stupních, nad níž družice vyšla.</source>
        <translation>Horizon: the elevation in degrees above which a satellite has risen.</translation>
    </message>
    <message>
        <source>STUPNĚ</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>Zeměpisná šířka pozorovatele ve stupních místo té z nastavení: se znaménkem (-33.9) nebo s N či S (33.9S).</source>
        <translation>The observer&apos;s latitude in degrees instead of the settings&apos; one: signed (-33.9) or with N or S (33.9S).</translation>
    </message>
    <message>
        <source>Zeměpisná délka pozorovatele ve stupních místo té z nastavení: se znaménkem (-74) nebo s E či W (74W).</source>
        <translation>The observer&apos;s longitude in degrees instead of the settings&apos; one: signed (-74) or with E or W (74W).</translation>
    </message>
    <message>
        <source>Nadmořská výška pozorovatele v metrech (0 až 8000) místo té z nastavení.</source>
        <translation>The observer&apos;s height above sea level in metres (0 to 8000) instead of the settings&apos; one.</translation>
    </message>
    <message>
        <source>METRY</source>
        <translation>METRES</translation>
    </message>
    <message>
        <source>Místo pozorovatele jako střed čtverce lokátoru (4 nebo 6 znaků, JN99 nebo JN99ax) místo --lat a --lon.</source>
        <translation>The observer&apos;s place as the centre of a locator square (4 or 6 characters, JN99 or JN99ax) instead of --lat and --lon.</translation>
    </message>
    <message>
        <source>LOKÁTOR</source>
        <translation>LOCATOR</translation>
    </message>
    <message>
        <source>Výstupní soubor místo standardního výstupu.</source>
        <translation>Output file instead of the standard output.</translation>
    </message>
    <message>
        <source>Družice tohoto jména (prvních 20 znaků) místo seznamu z nastavení; lze zadat vícekrát.</source>
        <translation>The satellite of this name (its first 20 characters) instead of the settings&apos; list; may be given more than once.</translation>
    </message>
    <message>
        <source>JMÉNO</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Počet vláken výpočtu (výchozí: počet jader, %1).</source>
        <translation>Number of the calculation&apos;s threads (default: the number of cores, %1).</translation>
    </message>
    <message>
        <source>Co vypsat: text (výstupní soubor), csv, json nebo ics (kalendář).</source>
        <translation>What to write: text (the output file), csv, json or ics (calendar).</translation>
    </message>
    <message>
        <source>FORMÁT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Připomenutí každého přeletu v kalendáři (--format ics) tolik minut před východem; 0 žádné (výchozí).</source>
        <translation>A calendar reminder of each pass (--format ics) this many minutes before the rise; 0 none (default).</translation>
    </message>
    <message>
        <source>MINUTY</source>
        <translation>MINUTES</translation>
    </message>
    <message>
        <source>Místo přeletů vypíše dráhu této družice na obloze jako CSV, jen nad obzorem.</source>
        <translation>Instead of the passes, writes this satellite&apos;s track across the sky as CSV, above the horizon only.</translation>
    </message>
    <message>
        <source>Krok dráhy (--track) v sekundách (výchozí %1).</source>
        <translation>Step of the track (--track) in seconds (default %1).</translation>
    </message>
    <message>
        <source>SEKUNDY</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Dráha (--track) v každém kroku, i pod obzorem.</source>
        <translation>The track (--track) at every step, below the horizon too.</translation>
    </message>
    <message>
        <source>Kmitočet sestupného spoje v MHz pro Dopplerův posuv (--track).</source>
        <translation>Downlink frequency in MHz for the Doppler shift (--track).</translation>
    </message>
    <message>
        <source>Před výpočtem stáhne soubor s elementy z jeho zdroje (Zdroj v nastavení);
když se to nepodaří, počítá se starým souborem a skončí se stavem 1.</source>
        <translation>Downloads the element file from its source (Zdroj in the settings) before the calculation;
when that fails, computes with the old file and ends with status 1.</translation>
    </message>
    <message>
        <source>Zdroj pro --update místo Zdroj z nastavení (adresa http:// nebo https://).</source>
        <translation>Source for --update instead of Zdroj from the settings (an http:// or https:// address).</translation>
    </message>
    <message>
        <source>Počká na další přelet této družice, sleduje ho rotátorem a rádiem, zaparkuje a skončí; vypisuje CSV, řádek za sekundu.</source>
        <translation>Waits for this satellite&apos;s next pass, follows it with the rotator and the radio, parks and ends; writes CSV, a line a second.</translation>
    </message>
    <message>
        <source>Rotátor (--follow): adresa démona rotctld, například 127.0.0.1:4533.</source>
        <translation>Rotator (--follow): the address of the rotctld daemon, for example 127.0.0.1:4533.</translation>
    </message>
    <message>
        <source>Rádio (--follow): adresa démona rigctld, například 127.0.0.1:4532.</source>
        <translation>Radio (--follow): the address of the rigctld daemon, for example 127.0.0.1:4532.</translation>
    </message>
    <message>
        <source>Kmitočet sestupného spoje v MHz, ladí se na VFO A (--follow).</source>
        <translation>Downlink frequency in MHz, tuned on VFO A (--follow).</translation>
    </message>
    <message>
        <source>Kmitočet vzestupného spoje v MHz, vysílá se na VFO B (--follow).</source>
        <translation>Uplink frequency in MHz, transmitted on VFO B (--follow).</translation>
    </message>
    <message>
        <source>--%1: čekáno celé číslo od %2 do %3, zadáno „%4“.</source>
        <translation>--%1: expected a whole number from %2 to %3, got “%4”.</translation>
    </message>
    <message>
        <source>--%1: čekáno číslo %2 %3 do %4, zadáno „%5“.</source>
        <translation>--%1: expected a number %2 %3 up to %4, got “%5”.</translation>
    </message>
    <message>
        <source>větší než</source>
        <translation>greater than</translation>
    </message>
    <message>
        <source>--format: čekáno text, csv, json nebo ics, zadáno „%1“.</source>
        <translation>--format: expected text, csv, json or ics, got “%1”.</translation>
    </message>
    <message>
        <source>--alarm patří k --format ics.</source>
        <translation>--alarm goes with --format ics.</translation>
    </message>
    <message>
        <source>--step a --frequency patří k --track.</source>
        <translation>--step and --frequency go with --track.</translation>
    </message>
    <message>
        <source>--all-samples patří k --track.</source>
        <translation>--all-samples goes with --track.</translation>
    </message>
    <message>
        <source>--track vypisuje vždy CSV, --format %1 k němu nelze.</source>
        <translation>--track always writes CSV; --format %1 cannot go with it.</translation>
    </message>
    <message>
        <source>--lat: čekána zeměpisná šířka od -90 do 90 stupňů, se znaménkem nebo s N či S (49.5, -33.9, 33.9S), zadáno „%1“.</source>
        <translation>--lat: expected a latitude from -90 to 90 degrees, signed or with N or S (49.5, -33.9, 33.9S), got “%1”.</translation>
    </message>
    <message>
        <source>--lon: čekána zeměpisná délka od -180 do 180 stupňů, se znaménkem nebo s E či W (18.7, -74, 74W), zadáno „%1“.</source>
        <translation>--lon: expected a longitude from -180 to 180 degrees, signed or with E or W (18.7, -74, 74W), got “%1”.</translation>
    </message>
    <message>
        <source>--locator a --lat nebo --lon nelze zadat spolu.</source>
        <translation>--locator cannot be given together with --lat or --lon.</translation>
    </message>
    <message>
        <source>--locator: čekán lokátor ze 4 nebo 6 znaků (JN99, JN99ax), zadáno „%1“.</source>
        <translation>--locator: expected a locator of 4 or 6 characters (JN99, JN99ax), got “%1”.</translation>
    </message>
    <message>
        <source>--%1 patří k --follow.</source>
        <translation>--%1 goes with --follow.</translation>
    </message>
    <message>
        <source>--follow a --track nelze zadat spolu.</source>
        <translation>--follow and --track cannot be given together.</translation>
    </message>
    <message>
        <source>--%1: čekána adresa HOST:PORT, zadáno „%2“.</source>
        <translation>--%1: expected an address HOST:PORT, got “%2”.</translation>
    </message>
    <message>
        <source>--start: čekáno datum a čas „D.M.RRRR H:MM“ nebo ISO 8601 na celou minutu (2026-05-31T19:00:00Z), zadáno „%1“.</source>
        <translation>--start: expected a date and time “D.M.YYYY H:MM” or ISO 8601 to the whole minute (2026-05-31T19:00:00Z), got “%1”.</translation>
    </message>
    <message>
        <source>Neočekávaný argument „%1“.</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>--sat a --all nelze zadat spolu.</source>
        <translation>--sat and --all cannot be given together.</translation>
    </message>
    <message>
        <source>--source platí jen s --update.</source>
        <translation>--source applies only with --update.</translation>
    </message>
    <message>
        <source>Nápověda: kolvex-passes --help</source>
        <translation>Help: kolvex-passes --help</translation>
    </message>
    <message>
        <source>Soubor nastavení „%1“ neexistuje, platí výchozí hodnoty.</source>
        <translation>The settings file “%1” does not exist; the defaults apply.</translation>
    </message>
    <message>
        <source>Soubor %1 nelze aktualizovat: není zadán zdroj (--source URL nebo Zdroj v nastavení).</source>
        <translation>The file %1 cannot be updated: no source is given (--source URL or Zdroj in the settings).</translation>
    </message>
    <message>
        <source>Nepodařilo se vytvořit výstupní soubor</source>
        <translation>The output file could not be created</translation>
    </message>
    <message>
        <source>Hodiny jsou simulované: %1, %2× rychleji.</source>
        <translation>The clock is simulated: %1, %2× faster.</translation>
    </message>
    <message>
        <source>Interval výpočtu je prázdný (%1 dní a %2 hodin): zadejte --days nebo --hours větší než 0.</source>
        <translation>The interval is empty (%1 days and %2 hours): give --days or --hours greater than 0.</translation>
    </message>
    <message>
        <source>od</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Časové pásmo místních časů místo toho z nastavení: název IANA (Europe/Prague, Asia/Kolkata) nebo UTC.</source>
        <translation>The time zone of the local times instead of the settings&apos; one: an IANA name (Europe/Prague, Asia/Kolkata) or UTC.</translation>
    </message>
    <message>
        <source>PÁSMO</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>Uložené místo z nastavení (souřadnice, výška, pásmo a obzor) místo aktuálního; --lat, --lon, --alt, --zone a --horizon platí i s ním.</source>
        <translation>A place saved in the settings (coordinates, height, zone and horizon) instead of the current one; --lat, --lon, --alt, --zone and --horizon apply with it too.</translation>
    </message>
    <message>
        <source>složka „%1“ neexistuje</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>do složky „%1“ nelze zapisovat</source>
        <translation>the folder “%1” cannot be written to</translation>
    </message>
    <message>
        <source>Soubor „%1“ nelze zapsat: %2.</source>
        <translation>The file “%1” cannot be written: %2.</translation>
    </message>
    <message>
        <source>--place: místo „%1“ v nastavení není uloženo.</source>
        <translation>--place: no place “%1” is saved in the settings.</translation>
    </message>
    <message>
        <source>Vypíše, kde program hledá své soubory, i Sat.ini, který čte spolu s oknem programu.</source>
        <translation>Prints where the program looks for its files, and the Sat.ini it shares with the window.</translation>
    </message>
    <message>
        <source>Soubor nastavení místo Sat.ini, který čte i okno programu.</source>
        <translation>Settings file instead of the Sat.ini that the window reads too.</translation>
    </message>
    <message>
        <source>Vypočte přelety vybraných družic jako příkaz „Výpočet“ a vypíše tabulku
s hlavičkou výstupního souboru. Nastavení se čte ze Sat.ini, který čte i okno
programu: vedle programu v jeho přenosné kopii, jinak ~/.config/kolvex/Sat.ini;
kde přesně, vypíše --paths.</source>
        <translation>Computes the passes of the chosen satellites as the command “Calculate” does and writes the table
with the output file&apos;s header. The settings are read from the Sat.ini that the window
reads too: beside the program in a portable copy, else ~/.config/kolvex/Sat.ini;
--paths prints where exactly.</translation>
    </message>
    <message>
        <source>Interval výpočtu je delší než 100 let (%1 dní a %2 hodin): zadejte kratší --days nebo --hours.</source>
        <translation>The interval is longer than 100 years (%1 days and %2 hours): give a shorter --days or --hours.</translation>
    </message>
    <message>
        <source>Hodiny jsou simulované: %1, jdou jako skutečné.</source>
        <translation>The clock is simulated: %1, running at the real rate.</translation>
    </message>
    <message>
        <source>Hodiny jsou simulované: %1, %2× pomaleji.</source>
        <translation>The clock is simulated: %1, %2× slower.</translation>
    </message>
    <message>
        <source>--update nahradí soubor jen daty s aspoň tolika procenty jeho sad elementů (0 až 100) místo MinPodil z nastavení (výchozí %1).</source>
        <translation>--update replaces the file only with data holding at least this percentage of its element sets (0 to 100) instead of MinPodil from the settings (default %1).</translation>
    </message>
    <message>
        <source>--min-share platí jen s --update.</source>
        <translation>--min-share applies only with --update.</translation>
    </message>
</context>
<context>
    <name>PlaceChooser</name>
    <message>
        <source>Uložená místa pozorovatele</source>
        <translation>The observer&apos;s saved places</translation>
    </message>
</context>
<context>
    <name>PlacesPage</name>
    <message>
        <source>Celé hodiny (Časové pásmo GMT+)</source>
        <translation>Whole hours (Time zone GMT+)</translation>
    </message>
    <message>
        <source>Systémové: </source>
        <translation>System: </translation>
    </message>
    <message>
        <source>Uložit aktuální</source>
        <translation>Save current</translation>
    </message>
    <message>
        <source>Přejmenovat</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Odebrat</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Použít</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Souřadnice z lokátoru</source>
        <translation>Coordinates from locator</translation>
    </message>
    <message>
        <source>Pásmo</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Lokátor</source>
        <translation>Locator</translation>
    </message>
    <message>
        <source>Uložit místo</source>
        <translation>Save place</translation>
    </message>
    <message>
        <source>Název místa</source>
        <translation>Name of the place</translation>
    </message>
    <message>
        <source>Přejmenovat místo</source>
        <translation>Rename place</translation>
    </message>
    <message>
        <source>Lokátor musí mít 4 nebo 6 znaků, například JN99 nebo JN99dp.</source>
        <translation>A locator has 4 or 6 characters, for example JN99 or JN99dp.</translation>
    </message>
</context>
<context>
    <name>PropagationReason</name>
    <message>
        <source>střední pohyb není kladný</source>
        <translation>the mean motion is not positive</translation>
    </message>
    <message>
        <source>excentricita mimo rozsah 0 až 1</source>
        <translation>the eccentricity is outside 0 to 1</translation>
    </message>
    <message>
        <source>z elementů nelze sestavit model dráhy</source>
        <translation>no orbit model can be made from the elements</translation>
    </message>
    <message>
        <source>perigeum leží pod povrchem Země</source>
        <translation>the perigee lies below the Earth&apos;s surface</translation>
    </message>
    <message>
        <source>neplatný čas výpočtu</source>
        <translation>an invalid time of calculation</translation>
    </message>
    <message>
        <source>čas příliš vzdálený od epochy pro výpočet rezonance</source>
        <translation>a time too far from the epoch for the resonance terms</translation>
    </message>
    <message>
        <source>družice zanikla</source>
        <translation>the satellite has decayed</translation>
    </message>
    <message>
        <source>excentricita dosáhla 1</source>
        <translation>the eccentricity reached 1</translation>
    </message>
    <message>
        <source>parametr dráhy není kladný</source>
        <translation>the semi-latus rectum is not positive</translation>
    </message>
    <message>
        <source>čas příliš vzdálený od epochy elementů</source>
        <translation>a time too far from the elements&apos; epoch</translation>
    </message>
    <message>
        <source>poloha nebo rychlost nevyšla jako konečné číslo</source>
        <translation>the position or the velocity is not a finite number</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Upozornění</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&amp;Ano</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RotatorPlan</name>
    <message>
        <source>Rotátor: přelet je celý v rozsahu azimutu.</source>
        <translation>Rotator: the whole pass is within the azimuth range.</translation>
    </message>
    <message>
        <source>Rotátor: přelet přechází doraz, sleduje se v přesahu azimutu.</source>
        <translation>Rotator: the pass crosses the end stop; it is followed in the azimuth overlap.</translation>
    </message>
    <message>
        <source>Rotátor: přelet přechází doraz, sleduje se překlopením (azimut + 180°, elevace 180° − výška).</source>
        <translation>Rotator: the pass crosses the end stop; it is followed flipped (azimuth + 180°, elevation 180° − elevation).</translation>
    </message>
    <message>
        <source>Rotátor: přelet přechází doraz azimutu; sleduje se nejdelší část, %1 z %2 min, zbytek anténa čeká na dorazu.</source>
        <translation>Rotator: the pass crosses the azimuth end stop; the longest part is followed, %1 of %2 min, and for the rest the antenna waits at the stop.</translation>
    </message>
</context>
<context>
    <name>SatAnnounce</name>
    <message>
        <source>Vyšla družice</source>
        <translation>Satellite risen</translation>
    </message>
    <message>
        <source>Západ </source>
        <translation>Sets </translation>
    </message>
</context>
<context>
    <name>SatInfo</name>
    <message>
        <source>Kolvex %1 pro Linux</source>
        <translation>Kolvex %1 for Linux</translation>
    </message>
    <message>
        <source>Licence: MIT</source>
        <translation>Licence: MIT</translation>
    </message>
    <message>
        <source>Nápověda → Obsah nápovědy</source>
        <translation>Help → Help contents</translation>
    </message>
</context>
<context>
    <name>SatMain</name>
    <message>
        <source>Upozornit na tento přelet</source>
        <translation>Alarm for this pass</translation>
    </message>
</context>
<context>
    <name>SatNastaveni</name>
    <message>
        <source>Nebylo možno přečíst soubor s údaji o družicích</source>
        <translation>The file of satellite data could not be read</translation>
    </message>
    <message>
        <source>Pole Počátek výpočtu - datum neobsahuje platné datum ve formátu dd.mm.rr nebo dd.mm.rrrr</source>
        <translation>The field Start of calculation - date holds no valid date in the form dd.mm.yy or dd.mm.yyyy</translation>
    </message>
    <message>
        <source>Pole Počátek výpočtu - čas neobsahuje platný čas ve formátu hh:mm</source>
        <translation>The field Start of calculation - time holds no valid time in the form hh:mm</translation>
    </message>
    <message>
        <source>místní čas pásma %1</source>
        <translation>local time of %1</translation>
    </message>
    <message>
        <source>místní čas GMT%1</source>
        <translation>local time GMT%1</translation>
    </message>
    <message>
        <source>Stanice</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Výběr soubory s údaji o družicích</source>
        <translation>Choose the file of satellite data</translation>
    </message>
    <message>
        <source>Soubory TLE (*.tle)</source>
        <translation>TLE files (*.tle)</translation>
    </message>
    <message>
        <source>Textové soubory (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Vyberte zdroj elementů ze seznamu nebo zadejte adresu http:// či https://.</source>
        <translation>Choose a source of elements from the list or enter an http:// or https:// address.</translation>
    </message>
    <message>
        <source>Zadejte soubor, do kterého se mají elementy stáhnout.</source>
        <translation>Enter the file the elements are to be downloaded into.</translation>
    </message>
    <message>
        <source>Místa</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Upozornění</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Údaj zadaný jako zeměpisná šířka není reálné číslo</source>
        <translation>The value given as the latitude is not a real number</translation>
    </message>
    <message>
        <source>Údaj zadaný jako zeměpisná délka není reálné číslo</source>
        <translation>The value given as the longitude is not a real number</translation>
    </message>
    <message>
        <source>Údaj zadaný jako nadmořská výška není celé číslo</source>
        <translation>The value given as the height above sea level is not a whole number</translation>
    </message>
    <message>
        <source>Údaj zadaný jako délka výpočtu dny není celé číslo</source>
        <translation>The value given as the calculation length in days is not a whole number</translation>
    </message>
    <message>
        <source>Údaj zadaný jako přesnost času není celé číslo</source>
        <translation>The value given as the time precision is not a whole number</translation>
    </message>
    <message>
        <source>Údaj zadaný jako obzor není celé číslo</source>
        <translation>The value given as the horizon is not a whole number</translation>
    </message>
    <message>
        <source>Údaj zadaný jako délka výpočtu hodiny není celé číslo</source>
        <translation>The value given as the calculation length in hours is not a whole number</translation>
    </message>
    <message>
        <source>Hodnota zeměpisné šířky musí být od 0 do 90 stupňů</source>
        <translation>The latitude must be from 0 to 90 degrees</translation>
    </message>
    <message>
        <source>Hodnota zeměpisné délky musí být od 0 do 180 stupňů</source>
        <translation>The longitude must be from 0 to 180 degrees</translation>
    </message>
    <message>
        <source>Hodnota nadmořské výšky musí být od 0 do 8000 metrů</source>
        <translation>The height above sea level must be from 0 to 8000 metres</translation>
    </message>
    <message>
        <source>Hodnota časového pásma musí být od -12 do +12 hodin</source>
        <translation>The time zone must be from -12 to +12 hours</translation>
    </message>
    <message>
        <source>Hodnota délky intervalu výpočtu musí být od 0 do 30 dní</source>
        <translation>The length of the calculation interval must be from 0 to 30 days</translation>
    </message>
    <message>
        <source>Hodnota délky intervalu výpočtu musí být od 0 do 500 hodin</source>
        <translation>The length of the calculation interval must be from 0 to 500 hours</translation>
    </message>
    <message>
        <source>Interval výpočtu je prázdný: zadejte jeho délku ve dnech nebo v hodinách</source>
        <translation>The calculation interval is empty: give its length in days or in hours</translation>
    </message>
    <message>
        <source>Hodnota přesnosti výpočtu musí být od 1 do 300 sekund</source>
        <translation>The calculation precision must be from 1 to 300 seconds</translation>
    </message>
    <message>
        <source>Hodnota obzoru musí být od 0 do 80 stupňů</source>
        <translation>The horizon must be from 0 to 80 degrees</translation>
    </message>
    <message>
        <source>Stanice: %1.</source>
        <translation>Station: %1.</translation>
    </message>
</context>
<context>
    <name>SatSettings</name>
    <message>
        <source>Ohlašování zapnuto</source>
        <translation>Announcing on</translation>
    </message>
    <message>
        <source>Nejsou vybrány žádné družice. Vyberte je v Nastavení → Družice.</source>
        <translation>No satellites are selected. Choose them in Settings → Satellites.</translation>
    </message>
</context>
<context>
    <name>SettingRanges</name>
    <message>
        <source>%1=%2 je mimo rozsah %3 až %4</source>
        <translation>%1=%2 is outside the range %3 to %4</translation>
    </message>
    <message>
        <source>%1=%2 musí být menší než %3=%4</source>
        <translation>%1=%2 must be less than %3=%4</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Chyba při zápisu inicializačního souboru </source>
        <translation>Error writing the settings file </translation>
    </message>
    <message>
        <source>Chyba při čtení inicializačního souboru - pozorovatel šířka</source>
        <translation>Error reading the settings file - observer latitude</translation>
    </message>
    <message>
        <source>Chyba při čtení inicializačního souboru - pozorovatel délka</source>
        <translation>Error reading the settings file - observer longitude</translation>
    </message>
    <message>
        <source>%1, platí %2.</source>
        <translation>%1; %2 is used.</translation>
    </message>
    <message>
        <source>%1, platí %2 a %3.</source>
        <translation>%1; %2 and %3 are used.</translation>
    </message>
    <message>
        <source>%1 Platí výchozí nastavení a soubor se nepřepíše.</source>
        <translation>%1 The default settings apply, and the file will not be overwritten.</translation>
    </message>
    <message>
        <source>Hodnoty v souboru nastavení %1 mimo svůj rozsah:
%2</source>
        <translation>Values outside their ranges in the settings file %1:
%2</translation>
    </message>
    <message>
        <source>%1 Nastavení nebylo uloženo, aby soubor zůstal, jak je.</source>
        <translation>%1 The settings were not saved, so that the file stays as it is.</translation>
    </message>
    <message>
        <source>(Pasmo v %1.) Místní časy jsou v celých hodinách podle „Časové pásmo GMT+“.</source>
        <translation>(Pasmo in %1.) Local times are in the whole hours of “Time zone GMT+”.</translation>
    </message>
</context>
<context>
    <name>SkyPlot</name>
    <message>
        <source>S</source>
        <comment>north</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>V</source>
        <comment>east</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>J</source>
        <comment>south</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Z</source>
        <comment>west</comment>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>StaleTable</name>
    <message>
        <source>Přepočítat</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Tabulka byla spočtena pro dřívější nastavení (místo %1). Pro nynější nastavení zvolte Výpočet.</source>
        <translation>The table was computed for earlier settings (place %1). For the present settings choose Calculate.</translation>
    </message>
</context>
<context>
    <name>StationDriver</name>
    <message>
        <source>Rotátor nestačí družici: déle než %1 s je od cíle dál než %2° (nyní %3°).</source>
        <translation>The rotator cannot keep up with the satellite: for over %1 s it has been more than %2° from the target (now %3°).</translation>
    </message>
    <message>
        <source>Rotátor: cíl azimut %1°, elevace %2° žádný rotátor nemá; neposílá se, zkontrolujte meze v [Stanice].</source>
        <translation>Rotator: no rotator has the target azimuth %1°, elevation %2°; it is not sent, check the limits in [Stanice].</translation>
    </message>
    <message>
        <source>Rotátor hlásí polohu, jakou mít nemůže (azimut %1°, elevace %2°); hlášení se nepoužije.</source>
        <translation>The rotator reports a position it cannot have (azimuth %1°, elevation %2°); the report is not used.</translation>
    </message>
</context>
<context>
    <name>StationPage</name>
    <message>
        <source>Překlápět (elevace přes 90°)</source>
        <translation>Flip (elevation over 90°)</translation>
    </message>
    <message>
        <source>Po západu parkovat</source>
        <translation>Park after the set</translation>
    </message>
    <message>
        <source>rotctld (rotátor)</source>
        <translation>rotctld (rotator)</translation>
    </message>
    <message>
        <source>Port rotctld</source>
        <translation>rotctld port</translation>
    </message>
    <message>
        <source>rigctld (rádio)</source>
        <translation>rigctld (radio)</translation>
    </message>
    <message>
        <source>Port rigctld</source>
        <translation>rigctld port</translation>
    </message>
    <message>
        <source>Azimut od</source>
        <translation>Azimuth from</translation>
    </message>
    <message>
        <source>Azimut do</source>
        <translation>Azimuth to</translation>
    </message>
    <message>
        <source>Elevace od</source>
        <translation>Elevation from</translation>
    </message>
    <message>
        <source>Elevace do</source>
        <translation>Elevation to</translation>
    </message>
    <message>
        <source>Tolerance cíle</source>
        <translation>Target tolerance</translation>
    </message>
    <message>
        <source>Natočit před východem</source>
        <translation>Turn before the rise</translation>
    </message>
    <message>
        <source>Parkovat na azimut</source>
        <translation>Park at azimuth</translation>
    </message>
    <message>
        <source>Parkovat na elevaci</source>
        <translation>Park at elevation</translation>
    </message>
    <message>
        <source>Přeladit po</source>
        <translation>Retune after</translation>
    </message>
</context>
<context>
    <name>StatusLabels</name>
    <message>
        <source>Simulovaný čas ×%1</source>
        <translation>Simulated time ×%1</translation>
    </message>
</context>
<context>
    <name>TSatInfoF</name>
    <message>
        <source>Informace</source>
        <translation>About</translation>
    </message>
    <message>
        <source>O. K.</source>
        <translation>O. K.</translation>
    </message>
</context>
<context>
    <name>TSatMainf</name>
    <message>
        <source>Východy a západy satelitů</source>
        <translation>Satellite rises and sets</translation>
    </message>
    <message>
        <source>Satelit               datum   vychod azimut   zapad  azimut max.elev. azimut</source>
        <translation>Satellite             date    rise   azim.    set    azim.  max.elev. azim.</translation>
    </message>
    <message>
        <source>Satelit</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>východ</source>
        <translation>rise</translation>
    </message>
    <message>
        <source>západ</source>
        <translation>set</translation>
    </message>
    <message>
        <source>max.elev</source>
        <translation>max.elev</translation>
    </message>
    <message>
        <source>Přelety</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Nápověda </source>
        <translation>Help </translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Tisk</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Zobrazit přelet</source>
        <translation>Show pass</translation>
    </message>
    <message>
        <source>Jen viditelné přelety</source>
        <translation>Visible passes only</translation>
    </message>
    <message>
        <source>Export přeletů do kalendáře...</source>
        <translation>Export passes to a calendar...</translation>
    </message>
    <message>
        <source>Export vybraného přeletu do kalendáře...</source>
        <translation>Export the selected pass to a calendar...</translation>
    </message>
    <message>
        <source>Odkazy na síť WWW  </source>
        <translation>Links to the web  </translation>
    </message>
    <message>
        <source>Obsah nápovědy</source>
        <translation>Help contents</translation>
    </message>
    <message>
        <source>Informace o programu</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TSatNastaveniF</name>
    <message>
        <source>Nastavení parametrů</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Družice</source>
        <translation>Satellites</translation>
    </message>
    <message>
        <source>Soubor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Zdroj</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Stáhnout</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Družice v souboru</source>
        <translation>Satellites in file</translation>
    </message>
    <message>
        <source>Hledat</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Vybrané družice</source>
        <translation>Chosen satellites</translation>
    </message>
    <message>
        <source>Načti</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Přidej</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Všechny</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Odeber</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Místo</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Nadmořská výška (m)</source>
        <translation>Height above sea (m)</translation>
    </message>
    <message>
        <source>Zeměpisná šířka</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Severní</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Jižní</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Zeměpisná délka</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Východní</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Západní</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Časové pásmo  GMT+</source>
        <translation>Time zone  GMT+</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Počátek výpočtu</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Délka výpočtu dnů</source>
        <translation>Length in days</translation>
    </message>
    <message>
        <source>hodin</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Přesnost času (sec.)</source>
        <translation>Time precision (s)</translation>
    </message>
    <message>
        <source>Přesnost časů východu, západu a maxima v sekundách. Přelety se najdou při každé hodnotě, i ty kratší než krok výpočtu.</source>
        <translation>Precision of the times of rise, set and maximum in seconds. Passes are found at any value, even those shorter than the calculation&apos;s step.</translation>
    </message>
    <message>
        <source>Obzor (stupňů)</source>
        <translation>Horizon (degrees)</translation>
    </message>
    <message>
        <source>Řazení výstupu</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Řazení podle jmen družic</source>
        <translation>Sorting by satellite name</translation>
    </message>
    <message>
        <source>Prvotní</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Druhotné</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>Žádné</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Řazení podle údaje</source>
        <translation>Sorting by</translation>
    </message>
    <message>
        <source>Východ družice</source>
        <translation>Rise</translation>
    </message>
    <message>
        <source>Západ družice</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Max. elevace</source>
        <translation>Max. elevation</translation>
    </message>
    <message>
        <source>Různé</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Po spuštění provést výpočet</source>
        <translation>Calculate after start</translation>
    </message>
    <message>
        <source>Po výpočtu zobrazovat dotaz na tisk</source>
        <translation>Ask about printing after a calculation</translation>
    </message>
    <message>
        <source>Ohlašovat východ satelitu</source>
        <translation>Announce satellite rises</translation>
    </message>
    <message>
        <source>Při startu použít systémový čas</source>
        <translation>Use the system time at start</translation>
    </message>
    <message>
        <source>Písmo v tabulce</source>
        <translation>Table font</translation>
    </message>
    <message>
        <source>Jazyk (po novém spuštění)</source>
        <translation>Language (from the next start)</translation>
    </message>
    <message>
        <source>Podle systému</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>Čeština</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Storno</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>O. K.</source>
        <translation>O. K.</translation>
    </message>
</context>
<context>
    <name>TSatVyslaf</name>
    <message>
        <source>Informace</source>
        <translation>About</translation>
    </message>
    <message>
        <source>..</source>
        <translation>..</translation>
    </message>
    <message>
        <source>O. K.</source>
        <translation>O. K.</translation>
    </message>
</context>
<context>
    <name>TableSort</name>
    <message>
        <source>Chyba tříděni</source>
        <translation>Sorting error</translation>
    </message>
    <message>
        <source>&apos;%1&apos; není platná celočíselná hodnota</source>
        <translation>&apos;%1&apos; is not a valid whole number</translation>
    </message>
</context>
<context>
    <name>TerminalHost</name>
    <message>
        <source> (Ne)</source>
        <translation> (No)</translation>
    </message>
    <message>
        <source>Stahování elementů  %1 MB z %2 MB</source>
        <translation>Downloading elements  %1 MB of %2 MB</translation>
    </message>
    <message>
        <source>Stahování elementů  %1 MB</source>
        <translation>Downloading elements  %1 MB</translation>
    </message>
    <message>
        <source>Družice %1 z %2  %3 %  %4:%5</source>
        <translation>Satellite %1 of %2  %3 %  %4:%5</translation>
    </message>
</context>
<context>
    <name>TrackTable</name>
    <message>
        <source>ano</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ne</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Azimut [°]</source>
        <translation>Azimuth [°]</translation>
    </message>
    <message>
        <source>Elevace [°]</source>
        <translation>Elevation [°]</translation>
    </message>
    <message>
        <source>Vzdálenost [km]</source>
        <translation>Range [km]</translation>
    </message>
    <message>
        <source>Rychlost [km/s]</source>
        <translation>Range rate [km/s]</translation>
    </message>
    <message>
        <source>Doppler [Hz]</source>
        <translation>Doppler [Hz]</translation>
    </message>
    <message>
        <source>Osvětlena</source>
        <translation>Sunlit</translation>
    </message>
</context>
<context>
    <name>WholeFileWriter</name>
    <message>
        <source>na disku došlo místo</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>byla vyčerpána kvóta disku</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>soubor by byl větší, než systém dovoluje</source>
        <translation>the file would be larger than the system allows</translation>
    </message>
</context>
<context>
    <name>WindowOptions</name>
    <message>
        <source>Nápověda: %1
Odkazy: %2
Vzorek: %3
Nastavení: %4
</source>
        <translation>Help: %1
Links: %2
Sample: %3
Settings: %4
</translation>
    </message>
    <message>
        <source>Zobrazí tuto nápovědu.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Vypíše verzi programu.</source>
        <translation>Prints the program&apos;s version.</translation>
    </message>
    <message>
        <source>Vypíše, kde program hledá své soubory.</source>
        <translation>Prints where the program looks for its files.</translation>
    </message>
    <message>
        <source>Při startu otevře mapu.</source>
        <translation>Opens the map at start.</translation>
    </message>
    <message>
        <source>Předpověď přeletů družic nad místem pozorovatele.</source>
        <translation>Predicts satellite passes over the observer&apos;s place.</translation>
    </message>
    <message>
        <source>Neočekávaný argument „%1“.</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>nenalezen</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Nápověda: kolvex --help</source>
        <translation>Help: kolvex --help</translation>
    </message>
</context>
<context>
    <name>ZoneNames</name>
    <message>
        <source>Neznámé časové pásmo „%1“.</source>
        <translation>Unknown time zone “%1”.</translation>
    </message>
    <message>
        <source>Neznámé časové pásmo „%1“. Podobná: %2.</source>
        <translation>Unknown time zone “%1”. Similar: %2.</translation>
    </message>
</context>
</TS>
