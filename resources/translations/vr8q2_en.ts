<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>CidBrowser</name>
    <message>
        <source>Kod CID</source>
        <translation>CID code</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>kod CID</source>
        <translation>CID code</translation>
    </message>
</context>
<context>
    <name>CidCodes</name>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Alarmy</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Nadzór</source>
        <translation>Supervisory</translation>
    </message>
    <message>
        <source>Awarie</source>
        <translation>Troubles</translation>
    </message>
    <message>
        <source>Czuwanie/dostęp</source>
        <translation>Arming/access</translation>
    </message>
    <message>
        <source>Blokady</source>
        <translation>Bypasses</translation>
    </message>
    <message>
        <source>Testy/pozostałe</source>
        <translation>Tests/other</translation>
    </message>
    <message>
        <source>Strefa</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Moduł</source>
        <translation>Module</translation>
    </message>
</context>
<context>
    <name>CodeList</name>
    <message>
        <source>* brak definicji kodów CID *</source>
        <translation>* no CID code definitions *</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Nieznany język: %1 (pl albo en).</source>
        <translation>Unknown language: %1 (pl or en).</translation>
    </message>
    <message>
        <source>Można otworzyć tylko jeden plik naraz.</source>
        <translation>Only one file can be opened at a time.</translation>
    </message>
    <message>
        <source>Użycie: vr8q2 [/vxqt] [--demo] [--lang pl|en] [PLIK]
Konfiguracja centrali alarmowej VR8 i modułu GPRS Q2.

  PLIK           otwiera plik konfiguracji (.r8j)
  --demo         uruchamia program z symulowanymi urządzeniami
  --lang pl|en   język programu w tym uruchomieniu (Polish/English)
  /vxqt          tryb serwisowy (tylko jako pierwszy argument)
  -h, --help     wypisuje ten opis i kończy
  -v, --version  wypisuje wersję programu i kończy
</source>
        <translation>Usage: vr8q2 [/vxqt] [--demo] [--lang pl|en] [FILE]
Configuration of the VR8 alarm panel and the Q2 GPRS module.

  FILE           opens a configuration file (.r8j)
  --demo         starts the program with simulated devices
  --lang pl|en   the program&apos;s language for this run (Polish/English)
  /vxqt          service mode (only as the first argument)
  -h, --help     prints this description and ends
  -v, --version  prints the program&apos;s version and ends
</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Nie można zapisać pliku %1: %2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku %1: %2</source>
        <translation>Cannot open the file %1: %2</translation>
    </message>
    <message>
        <source>Plik %1 nie jest plikiem konfiguracji (%2 bajtów zamiast %3).</source>
        <translation>The file %1 is not a configuration file (%2 bytes instead of %3).</translation>
    </message>
</context>
<context>
    <name>ControlHints</name>
    <message>
        <source>Tekst SMS modułu: polskie litery są pomijane przy pisaniu.</source>
        <translation>The module&apos;s SMS text: Polish letters are dropped as they are typed.</translation>
    </message>
    <message>
        <source>Ten sam bit co „%1” na stronie „%2”.</source>
        <translation>The same bit as “%1” on the “%2” page.</translation>
    </message>
</context>
<context>
    <name>DemoMode</name>
    <message>
        <source>Nie można uruchomić symulatora %1: %2</source>
        <translation>Cannot start the simulator %1: %2</translation>
    </message>
    <message>
        <source>Demonstracja</source>
        <translation>Demonstration</translation>
    </message>
</context>
<context>
    <name>DeviceBackups</name>
    <message>
        <source>centrala</source>
        <translation>panel</translation>
    </message>
    <message>
        <source>moduł</source>
        <translation>module</translation>
    </message>
    <message>
        <source>po odczycie</source>
        <translation>after a read</translation>
    </message>
    <message>
        <source>przed zapisem</source>
        <translation>before a write</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu kopii zapasowych %1.</source>
        <translation>Cannot create the backups folder %1.</translation>
    </message>
</context>
<context>
    <name>EmptyStates</name>
    <message>
        <source>Ustawienia centrali nie zostały jeszcze odczytane ani wczytane z pliku.</source>
        <translation>The panel&apos;s settings have not been read yet or loaded from a file.</translation>
    </message>
    <message>
        <source>Ustawienia modułu nie zostały jeszcze odczytane ani wczytane z pliku.</source>
        <translation>The module&apos;s settings have not been read yet or loaded from a file.</translation>
    </message>
    <message>
        <source>Nie ma zdarzeń: pamięć zdarzeń centrali nie została odczytana albo jest pusta.</source>
        <translation>No events: the panel&apos;s event memory has not been read or is empty.</translation>
    </message>
</context>
<context>
    <name>EventCodes</name>
    <message>
        <source>Alarm z linii włamaniowej</source>
        <translation>Burglary line alarm</translation>
    </message>
    <message>
        <source>Koniec naruszenia linii</source>
        <translation>Line violation ended</translation>
    </message>
    <message>
        <source>Alarm z linii wewnętrznej</source>
        <translation>Interior line alarm</translation>
    </message>
    <message>
        <source>Alarm z linii wejście/wyjście</source>
        <translation>Entry/exit line alarm</translation>
    </message>
    <message>
        <source>Alarm napadowy cichy</source>
        <translation>Silent panic alarm</translation>
    </message>
    <message>
        <source>Koniec alarmu napadowego</source>
        <translation>Panic alarm ended</translation>
    </message>
    <message>
        <source>Alarm napadowy głośny</source>
        <translation>Loud panic alarm</translation>
    </message>
    <message>
        <source>Alarm 24h - pożar</source>
        <translation>24h alarm - fire</translation>
    </message>
    <message>
        <source>Alarm 24h - sabotaż</source>
        <translation>24h alarm - tamper</translation>
    </message>
    <message>
        <source>Alarm - sabotaż czujki</source>
        <translation>Alarm - detector tamper</translation>
    </message>
    <message>
        <source>Koniec sabotażu czujki</source>
        <translation>Detector tamper ended</translation>
    </message>
    <message>
        <source>Szybkie załączenie czuwania</source>
        <translation>Quick arming</translation>
    </message>
    <message>
        <source>Wyłączenie czuwania</source>
        <translation>Disarming</translation>
    </message>
    <message>
        <source>Załączenie czuwania</source>
        <translation>Arming</translation>
    </message>
    <message>
        <source>Wyłączenie czuwania (wejście)</source>
        <translation>Disarming (input)</translation>
    </message>
    <message>
        <source>Załączenie czuwania (wejście)</source>
        <translation>Arming (input)</translation>
    </message>
    <message>
        <source>Skasowanie alarmu</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>Alarm - przymus</source>
        <translation>Alarm - duress</translation>
    </message>
    <message>
        <source>Alarm - 3 błędne hasła</source>
        <translation>Alarm - 3 wrong codes</translation>
    </message>
    <message>
        <source>Alarm MED  (z klaw.)</source>
        <translation>MEDICAL alarm (keypad)</translation>
    </message>
    <message>
        <source>Alarm - sabotaż klawiatury</source>
        <translation>Alarm - keypad tamper</translation>
    </message>
    <message>
        <source>Koniec sabotażu klawiatury</source>
        <translation>Keypad tamper ended</translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation>AC power trouble</translation>
    </message>
    <message>
        <source>Koniec awarii zasilania AC</source>
        <translation>AC power trouble ended</translation>
    </message>
    <message>
        <source>Awaria akumulatora</source>
        <translation>Battery trouble</translation>
    </message>
    <message>
        <source>Koniec awarii akumulatora</source>
        <translation>Battery trouble ended</translation>
    </message>
    <message>
        <source>Uszkodzenie bezpiecznika</source>
        <translation>Fuse failure</translation>
    </message>
    <message>
        <source>Bezpiecznik sprawny</source>
        <translation>Fuse OK</translation>
    </message>
    <message>
        <source>Uszkodzenie syreny OUT1</source>
        <translation>OUT1 siren failure</translation>
    </message>
    <message>
        <source>Syrena OUT1 sprawna</source>
        <translation>OUT1 siren OK</translation>
    </message>
    <message>
        <source>Uszkodzenie szyny manipulatorów</source>
        <translation>Keypad bus failure</translation>
    </message>
    <message>
        <source>Szyna manip. sprawna</source>
        <translation>Keypad bus OK</translation>
    </message>
    <message>
        <source>Problemy z monitorowaniem </source>
        <translation>Monitoring trouble</translation>
    </message>
    <message>
        <source>Monitorowanie sprawne</source>
        <translation>Monitoring OK</translation>
    </message>
    <message>
        <source>Program. zegara RTC</source>
        <translation>RTC clock set</translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation>RTC clock trouble</translation>
    </message>
    <message>
        <source>Restart centrali</source>
        <translation>Panel restart</translation>
    </message>
    <message>
        <source>Wykonanie oddzwonienia</source>
        <translation>Call-back made</translation>
    </message>
    <message>
        <source>Pomyślny downloading</source>
        <translation>Downloading succeeded</translation>
    </message>
    <message>
        <source>Nieudany downloading</source>
        <translation>Downloading failed</translation>
    </message>
    <message>
        <source>Transmisja testowa</source>
        <translation>Test transmission</translation>
    </message>
    <message>
        <source>Start trybu serwisowego</source>
        <translation>Service mode started</translation>
    </message>
    <message>
        <source>Koniec trybu serwisowego</source>
        <translation>Service mode ended</translation>
    </message>
    <message>
        <source>Problem z linią tel.</source>
        <translation>Telephone line trouble</translation>
    </message>
    <message>
        <source>Linia tel. sprawna</source>
        <translation>Telephone line OK</translation>
    </message>
    <message>
        <source>Brak modułu GPRS</source>
        <translation>GPRS module missing</translation>
    </message>
    <message>
        <source>Modułu GPRS obecny</source>
        <translation>GPRS module present</translation>
    </message>
    <message>
        <source>Problem z monit. GPRS</source>
        <translation>GPRS monitoring trouble</translation>
    </message>
    <message>
        <source>Monit. GPRS OK.</source>
        <translation>GPRS monitoring OK.</translation>
    </message>
    <message>
        <source>Podmiana modułu GPRS</source>
        <translation>GPRS module replaced</translation>
    </message>
    <message>
        <source>Start fabryczny</source>
        <translation>Factory start</translation>
    </message>
    <message>
        <source>Zablokowanie linii             </source>
        <translation>Line bypassed</translation>
    </message>
    <message>
        <source>Odblokowanie linii             </source>
        <translation>Line unbypassed</translation>
    </message>
    <message>
        <source>Zdalne wyłącznie czuwania</source>
        <translation>Remote disarming</translation>
    </message>
    <message>
        <source>Zdalne załącznie czuwania</source>
        <translation>Remote arming</translation>
    </message>
    <message>
        <source>KOD</source>
        <translation>CODE</translation>
    </message>
</context>
<context>
    <name>EventDecoder</name>
    <message>
        <source>- W%1: %2</source>
        <extracomment>W is the input&apos;s letter, %1 its number, %2 its name.</extracomment>
        <translation>- I%1: %2</translation>
    </message>
    <message>
        <source>Serwis</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>- wejście</source>
        <extracomment>Alarm cleared from the arm/disarm input.</extracomment>
        <translation>- input</translation>
    </message>
    <message>
        <source>- z manipulatora</source>
        <translation>- from keypad</translation>
    </message>
    <message>
        <source>NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ </source>
        <translation>EVENT MEMORY DISCONTINUITY </translation>
    </message>
</context>
<context>
    <name>EventsPage</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Czas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
</context>
<context>
    <name>FieldValue</name>
    <message>
        <source>&quot;%1&quot; nie jest wartością, którą przyjmuje pole (%2..%3)</source>
        <translation>&quot;%1&quot; is not a value the field takes (%2..%3)</translation>
    </message>
    <message>
        <source>sterujący %1</source>
        <translation>control character %1</translation>
    </message>
    <message>
        <source>znak %1 na pozycji %2 nie może być zapisany; pole przyjmuje %3</source>
        <translation>character %1 at position %2 cannot be stored; the field takes %3</translation>
    </message>
    <message>
        <source>pole wyboru przyjmuje 1 lub 0, nie &quot;%1&quot;</source>
        <translation>a check box takes 1 or 0, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nie można zmienić, %1</source>
        <translation>cannot be changed, %1</translation>
    </message>
    <message>
        <source>cyfry 0-9, litery A-F i spacje (cyfra 0)</source>
        <translation>digits 0-9, letters A-F and blanks (digit 0)</translation>
    </message>
    <message>
        <source>jest dłuższe niż %1 znaków, które przyjmuje pole</source>
        <translation>is longer than the %1 characters the field takes</translation>
    </message>
    <message>
        <source>%1, najwyżej %2</source>
        <translation>%1, at most %2</translation>
    </message>
    <message>
        <source>cyfry 0-9, litery B-F i a-d oraz znaki * # (bez spacji i +)</source>
        <translation>digits 0-9, letters B-F and a-d and the signs * # (no blanks, no +)</translation>
    </message>
    <message>
        <source>nie mieści się w 16 miejscach na cyfry (*, # i a-d zajmują po dwa)</source>
        <translation>does not fit the 16 digit places (*, # and a-d take two each)</translation>
    </message>
    <message>
        <source>znaki Windows-1250 (także polskie litery) bez znaków sterujących</source>
        <translation>Windows-1250 characters (Polish letters too) without control characters</translation>
    </message>
    <message>
        <source>nie jest hasłem z cyfr</source>
        <translation>is not a code of digits</translation>
    </message>
    <message>
        <source>nie ma miejsca na hasło</source>
        <translation>has no place for a code</translation>
    </message>
    <message>
        <source>nie jest 16 cyframi szesnastkowymi</source>
        <translation>is not 16 hexadecimal digits</translation>
    </message>
    <message>
        <source>nie jest ani &quot;DD dni GG godz. MM min.&quot;, ani najwyżej 6 cyframi</source>
        <translation>is neither &quot;DD days HH h MM min.&quot; nor at most 6 digits</translation>
    </message>
    <message>
        <source>nie jest godziną &quot;GG:MM&quot; (puste: bez testu dobowego)</source>
        <translation>is not a time &quot;HH:MM&quot; (empty: no daily test)</translation>
    </message>
    <message>
        <source>nie jest wartością, którą przyjmuje komórka</source>
        <translation>is not a value the cell takes</translation>
    </message>
    <message>
        <source>nie jest czasem w ms o najwyżej 4 cyfrach</source>
        <translation>is not a time in ms of at most 4 digits</translation>
    </message>
    <message>
        <source>nie ma własnego pola; ustawia je zapis adresu</source>
        <translation>has no control of its own; storing the address sets it</translation>
    </message>
    <message>
        <source>pole jest tylko do odczytu</source>
        <translation>the field is read-only</translation>
    </message>
    <message>
        <source>pole jest ukryte; zapisuje je identyfikator centrali</source>
        <translation>the field is hidden; the panel identifier stores it</translation>
    </message>
    <message>
        <source>pole jest nieaktywne, gdy programowanie zdalne jest wyłączone</source>
        <translation>the field is inactive while remote programming is off</translation>
    </message>
    <message>
        <source>port trybu zaawansowanego jest widoczny tylko dla modułu z oprogramowaniem poniżej 2.00</source>
        <translation>the advanced-mode port is shown only for module firmware below 2.00</translation>
    </message>
    <message>
        <source>strona zdalnej aktualizacji jest nieaktywna dla oprogramowania modułu %1</source>
        <translation>the remote update page is inactive for module firmware %1</translation>
    </message>
    <message>
        <source>(nieznanego)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ma %2 znaków, pole przyjmuje najwyżej %3</source>
        <translation>&quot;%1&quot; has %2 characters, the field takes at most %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie jest kodem PIN z cyfr</source>
        <translation>&quot;%1&quot; is not a PIN of digits</translation>
    </message>
    <message>
        <source>cyfry 0-9 i znaki # * + (bez spacji)</source>
        <translation>digits 0-9 and the signs # * + (no blanks)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie pasuje do maski 999.999.999.999</source>
        <translation>&quot;%1&quot; does not fit the mask 999.999.999.999</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie jest liczbą od %2 do %3</source>
        <translation>&quot;%1&quot; is not a number from %2 to %3</translation>
    </message>
    <message>
        <source>przyjmuje 1 lub 0, nie &quot;%1&quot;</source>
        <translation>takes 1 or 0, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nie jest kodem z cyfr szesnastkowych</source>
        <translation>&quot;%1&quot; is not a code of hexadecimal digits</translation>
    </message>
    <message>
        <source>nie można wpisać znaków sterujących</source>
        <translation>control characters cannot be typed</translation>
    </message>
    <message>
        <source>nieznany znacznik w &quot;%1&quot; (znaczniki: {id} {code} {startend} {partition} {number}; sam znak { zapisuje się {{)</source>
        <translation>unknown token in &quot;%1&quot; (tokens: {id} {code} {startend} {partition} {number}; a { on its own is written {{)</translation>
    </message>
    <message>
        <source>format ma %1 znaków, mieści się najwyżej %2</source>
        <translation>the format has %1 characters, at most %2 fit</translation>
    </message>
    <message>
        <source>znaku &quot;%1&quot; nie da się zapisać w module</source>
        <translation>the character &quot;%1&quot; cannot be stored in the module</translation>
    </message>
    <message>
        <source>litera &quot;%1&quot; ma w module kod znacznika danych, więc nie można jej wpisać do formatu SMS</source>
        <translation>the letter &quot;%1&quot; has the code of a data token in the module, so it cannot be typed into the SMS format</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>r8j (*.r8j)</source>
        <translation>r8j (*.r8j)</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;HTML (*.html *.htm)</source>
        <translation>PDF (*.pdf);;HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Nie zapisuj</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Pierwsze kroki</source>
        <translation>&amp;First steps</translation>
    </message>
    <message>
        <source>&amp;Wstecz</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>IdleRules</name>
    <message>
        <source>VR8 PLUS</source>
        <translation>VR8 PLUS</translation>
    </message>
</context>
<context>
    <name>InputsPage</name>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>InputsTable</name>
    <message>
        <source>Automatycznie blokowana po 3 alarmach
(AUTORESET 3)</source>
        <translation>Bypassed automatically after 3 alarms
(AUTORESET 3)</translation>
    </message>
    <message>
        <source>Alarm, jeśli naruszona 
po upłynięciu czasu na wyjście</source>
        <translation>Alarm if violated 
after the exit time has run out</translation>
    </message>
    <message>
        <source>Blokowana przy braku wyjścia z obiektu</source>
        <translation>Bypassed when nobody leaves the premises</translation>
    </message>
    <message>
        <source>Kontrolowana przy zał. czuwania
(PRIORITY)</source>
        <translation>Checked when arming
(PRIORITY)</translation>
    </message>
    <message>
        <source>Bez alarmów przez 120 sek. po zał. zasilania
(POWER UP DELAY)</source>
        <translation>No alarms for 120 s after power-up
(POWER UP DELAY)</translation>
    </message>
    <message>
        <source>Kod powrotu po skasowaniu alarmu
(REATORE AFTER DISARM)</source>
        <translation>Restore code after the alarm is cleared
(RESTORE AFTER DISARM)</translation>
    </message>
    <message>
        <source>Kod powrotu po alarmowaniu
(RESTORE AFTER BELL)</source>
        <translation>Restore code after the bell
(RESTORE AFTER BELL)</translation>
    </message>
    <message>
        <source>Nie monitoruj, gdy naruszono w czasie na wejście
(ABORT DELAY)</source>
        <translation>Do not report if violated during the entry time
(ABORT DELAY)</translation>
    </message>
    <message>
        <source>Sygnalizuje GONG w manipulatorze 
(CHIME)</source>
        <translation>Sounds the CHIME on the keypad 
(CHIME)</translation>
    </message>
    <message>
        <source>Wyzwala wyjście OUT1</source>
        <translation>Triggers output OUT1</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>Połaczenie z </source>
        <translation>Connection with </translation>
    </message>
    <message>
        <source>Program nie obsługuje tej wersji. </source>
        <translation>The program does not support this version. </translation>
    </message>
    <message>
        <source>Nieobsługiwany typ urzadzenia</source>
        <translation>Unsupported device type</translation>
    </message>
    <message>
        <source>Niezgodny identyfikator modułu.<byte value="xd"/><byte value="xd"/>Wpisz poprawny identyfikator lub przywróć ustawienia fabryczne modułu.</source>
        <translation>The module&apos;s identifier does not match.<byte value="xd"/><byte value="xd"/>Enter the right identifier or restore the module&apos;s factory settings.</translation>
    </message>
    <message>
        <source>wersja: </source>
        <translation>version: </translation>
    </message>
    <message>
        <source>Q2+ Zapisać wszystko?</source>
        <translation>Q2+ Write everything?</translation>
    </message>
    <message>
        <source>Przywrócić ustawienia fabryczne modułu?</source>
        <translation>Restore the module&apos;s factory settings?</translation>
    </message>
    <message>
        <source>Przywrócenie ustawienia fabrycznych skasuje wszystkie wprowadzone dane.<byte value="xd"/>Kontynuować?</source>
        <translation>Restoring the factory settings erases all the data entered.<byte value="xd"/>Continue?</translation>
    </message>
    <message>
        <source>Przywrócono ustawienia fabryczne.</source>
        <translation>Factory settings restored.</translation>
    </message>
    <message>
        <source>Moduł zgłasza obecność zdarzeń do wymonitorowania.<byte value="xd"/>Przerwać łączność aby umożliwić przesłanie zdarzeń?</source>
        <translation>The module reports events waiting for the monitoring station.<byte value="xd"/>Break the connection so that the events can be sent?</translation>
    </message>
    <message>
        <source>Połączenie zawieszone na czas monitorowania.</source>
        <translation>Connection suspended while the module reports to the monitoring station.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ostatnie &amp;pliki</source>
        <translation>Recent &amp;files</translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Zapisz &amp;jako...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Kopie zapasowe…</source>
        <translation>&amp;Backups…</translation>
    </message>
    <message>
        <source>Porówn&amp;aj…</source>
        <translation>Compa&amp;re…</translation>
    </message>
    <message>
        <source>&amp;Raport…</source>
        <translation>Re&amp;port…</translation>
    </message>
    <message>
        <source>&amp;Wyjście</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Ponów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Urządzenia</source>
        <translation>&amp;Devices</translation>
    </message>
    <message>
        <source>&amp;Odczytaj z urządzeń</source>
        <translation>&amp;Read from the devices</translation>
    </message>
    <message>
        <source>&amp;Zapisz w urządzeniach</source>
        <translation>&amp;Write to the devices</translation>
    </message>
    <message>
        <source>Odczytaj z&amp;darzenia</source>
        <translation>Read &amp;events</translation>
    </message>
    <message>
        <source>Ustaw ze&amp;gar centrali</source>
        <translation>Set the panel&apos;s &amp;clock</translation>
    </message>
    <message>
        <source>&amp;Przerwij</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Połą&amp;cz / rozłącz</source>
        <translation>Co&amp;nnect / disconnect</translation>
    </message>
    <message>
        <source>Okno &amp;serwera TCP/IP</source>
        <translation>&amp;TCP/IP server window</translation>
    </message>
    <message>
        <source>&amp;Konfiguracja</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;TCP/IP</source>
        <translation>&amp;TCP/IP</translation>
    </message>
    <message>
        <source>&amp;RS-232</source>
        <translation>&amp;RS-232</translation>
    </message>
    <message>
        <source>&amp;Ust. fabryczne modułu REDE-Z2 Arev</source>
        <translation>&amp;Factory settings of the REDE-Z2 Arev module</translation>
    </message>
    <message>
        <source>P&amp;omoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;O programie...</source>
        <translation>&amp;About...</translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>Wczytaj konfigurację z pliku</source>
        <translation>Load a configuration from a file</translation>
    </message>
    <message>
        <source>Zapisz konfigurację do pliku</source>
        <translation>Save the configuration to a file</translation>
    </message>
    <message>
        <source>Odczytaj ustawienia z urządzeń</source>
        <translation>Read the settings from the devices</translation>
    </message>
    <message>
        <source>Zapisz zmiany w urządzeniach</source>
        <translation>Write the changes to the devices</translation>
    </message>
    <message>
        <source>Ustaw zegar centrali</source>
        <translation>Set the panel&apos;s clock</translation>
    </message>
    <message>
        <source>Odczytaj zdarzenia centrali</source>
        <translation>Read the panel&apos;s events</translation>
    </message>
    <message>
        <source>Przerwij operację</source>
        <translation>Stop the operation</translation>
    </message>
    <message>
        <source>Ustawienia portów</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>Połącz / rozłącz</source>
        <translation>Connect / disconnect</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Język zmieni się po ponownym uruchomieniu programu.</source>
        <translation>The language changes when the program is started again.</translation>
    </message>
    <message>
        <source>Raport zapisany: %1</source>
        <translation>Report saved: %1</translation>
    </message>
    <message>
        <source>Raport zastąpiłby otwarty plik konfiguracji %1. Wybierz inną nazwę.</source>
        <translation>The report would replace the open configuration file %1. Choose another name.</translation>
    </message>
</context>
<context>
    <name>MessagePrompts</name>
    <message>
        <source>Informacja</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Potwierdzenie</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>&amp;Tak</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>ModuleStatus</name>
    <message>
        <source>Poziom sygnału: </source>
        <translation>Signal level: </translation>
    </message>
    <message>
        <source> Zasilanie: </source>
        <translation> Power: </translation>
    </message>
    <message>
        <source>REDE-Z2 Arev nie połączono</source>
        <translation>REDE-Z2 Arev not connected</translation>
    </message>
    <message>
        <source>Awaria GSM: </source>
        <translation>GSM trouble: </translation>
    </message>
    <message>
        <source>Brak karty SIM</source>
        <translation>No SIM card</translation>
    </message>
    <message>
        <source>Potrzebny kod PUK</source>
        <translation>PUK code needed</translation>
    </message>
    <message>
        <source>Błąd kodu PIN</source>
        <translation>Wrong PIN code</translation>
    </message>
    <message>
        <source>Brak kodu PIN</source>
        <translation>No PIN code</translation>
    </message>
    <message>
        <source>Problem z łącznością GPRS</source>
        <translation>GPRS connection trouble</translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Stacje monitorujące</source>
        <translation>Monitoring stations</translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation>Telephone number:</translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation>Reporting format:</translation>
    </message>
    <message>
        <source>Transmisje testowe</source>
        <translation>Test transmissions</translation>
    </message>
    <message>
        <source>00 dni 00 godz. 00 min.</source>
        <translation>00 days 00 h 00 min.</translation>
    </message>
    <message>
        <source>Opcje monitorowania</source>
        <translation>Monitoring options</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Opcje manipulatora</source>
        <translation>Keypad options</translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation>Dialler options</translation>
    </message>
    <message>
        <source>Opcje serwisowe</source>
        <translation>Service options</translation>
    </message>
    <message>
        <source>Hasło serwisowe</source>
        <translation>Service code</translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Hasła</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Pokaż hasła</source>
        <translation>Show codes</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation>Panel&apos;s tel. number:</translation>
    </message>
    <message>
        <source>Serwis</source>
        <translation>Service</translation>
    </message>
</context>
<context>
    <name>OutputsPage</name>
    <message>
        <source>Wyjście alarmowe OUT1</source>
        <translation>Alarm output OUT1</translation>
    </message>
    <message>
        <source>Wyjście programowalne OUT%1</source>
        <translation>Programmable output OUT%1</translation>
    </message>
</context>
<context>
    <name>PageArea</name>
    <message>
        <source>Dostępne, gdy urządzenie odpowiada i nie trwa inna operacja (połączenie: Urządzenia › Połącz / rozłącz, Ctrl+L).</source>
        <translation>Available when the device answers and no other operation is running (connection: Devices › Connect / disconnect, Ctrl+L).</translation>
    </message>
    <message>
        <source>Odczytaj zdarzenia</source>
        <translation>Read the events</translation>
    </message>
    <message>
        <source>Odczytaj z urządzeń</source>
        <translation>Read from the devices</translation>
    </message>
</context>
<context>
    <name>PageServices</name>
    <message>
        <source>bajt %1</source>
        <translation>byte %1</translation>
    </message>
</context>
<context>
    <name>PanelStatus</name>
    <message>
        <source>VR-8 P Vuda nie połączono</source>
        <translation>VR-8 P Vuda not connected</translation>
    </message>
    <message>
        <source>Awaria: </source>
        <translation>Trouble: </translation>
    </message>
    <message>
        <source>Był alarm</source>
        <translation>Alarm memory</translation>
    </message>
    <message>
        <source>Był pożar</source>
        <translation>Fire memory</translation>
    </message>
    <message>
        <source>Cz. na wy.</source>
        <translation>Exit time</translation>
    </message>
    <message>
        <source>Czuwa</source>
        <translation>Armed</translation>
    </message>
    <message>
        <source>Czuwanie ciche</source>
        <translation>Armed silently</translation>
    </message>
    <message>
        <source>Cz. na we.</source>
        <translation>Entry time</translation>
    </message>
    <message>
        <source>Tryb serwisowy</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>Brak zas. AC</source>
        <translation>No AC power</translation>
    </message>
    <message>
        <source>Nienal. akumulator</source>
        <translation>Battery not charged</translation>
    </message>
    <message>
        <source>Utrata zegara RTC</source>
        <translation>RTC clock lost</translation>
    </message>
    <message>
        <source>Awaria tel.</source>
        <translation>Telephone trouble</translation>
    </message>
    <message>
        <source>Awaria PCF</source>
        <translation>PCF trouble</translation>
    </message>
    <message>
        <source>Awaria DWNL</source>
        <translation>Downloading trouble</translation>
    </message>
    <message>
        <source>Brak GPRS</source>
        <translation>No GPRS</translation>
    </message>
    <message>
        <source>GPRS nie potw. zdarzeń</source>
        <translation>GPRS not acknowledging events</translation>
    </message>
    <message>
        <source>Brak akumilatora</source>
        <translation>No battery</translation>
    </message>
    <message>
        <source>Brak potw. zdarz.</source>
        <translation>Events not acknowledged</translation>
    </message>
    <message>
        <source>Brak sygn./zachęty</source>
        <translation>No signal/dial tone</translation>
    </message>
</context>
<context>
    <name>PasswordWidget</name>
    <message>
        <source>Przytrzymaj, aby pokazać</source>
        <translation>Hold to show</translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Ustawienia portów</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>Połączenie</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <translation>RS-232 port</translation>
    </message>
    <message>
        <source>Port TCP/IP</source>
        <translation>TCP/IP port</translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Nasłuchuje na portach tego komputera i wybiera ten, na którym odzywa się centrala</source>
        <translation>Listens on this computer&apos;s ports and chooses the one the panel answers on</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Tego portu nie ma w tym komputerze</source>
        <translation>This computer has no such port</translation>
    </message>
    <message>
        <source>Szukam…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Nasłuchiwanie na portach: %1</source>
        <translation>Listening on the ports: %1</translation>
    </message>
    <message>
        <source>Na żadnym porcie nie odezwała się centrala.</source>
        <translation>The panel answered on no port.</translation>
    </message>
    <message>
        <source>Centrala odzywa się na porcie %1 – wybrany.</source>
        <translation>The panel answers on port %1 – chosen.</translation>
    </message>
    <message>
        <source> Nie można otworzyć: %1.</source>
        <translation> Cannot open: %1.</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>RemoteUpdatePage</name>
    <message>
        <source>Zdalna aktualizacja</source>
        <translation>Remote update</translation>
    </message>
    <message>
        <source>Sprawdzaj aktualizację</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Komunikaty SMS</source>
        <translation>SMS messages</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>w urządzeniu: %1</source>
        <translation>in the device: %1</translation>
    </message>
    <message>
        <source>Konfiguracja VR8Q2</source>
        <translation>VR8Q2 configuration</translation>
    </message>
    <message>
        <source>Konfiguracja: %1</source>
        <translation>Configuration: %1</translation>
    </message>
    <message>
        <source>(nie zapisana)</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>Sporządzono: %1</source>
        <translation>Made: %1</translation>
    </message>
    <message>
        <source>Zmiany nie zapisane w urządzeniach: %1, oznaczone * i kolorem; pod wartością ta, którą ma urządzenie.</source>
        <translation>Changes not written to the devices: %1, marked * and in colour; beneath the value, the one the device holds.</translation>
    </message>
    <message>
        <source>Brak zmian nie zapisanych w urządzeniach.</source>
        <translation>No changes left unwritten to the devices.</translation>
    </message>
    <message>
        <source>Hasła, kody PIN i klucze są ukryte (%1).</source>
        <translation>Codes, PINs and keys are hidden (%1).</translation>
    </message>
    <message>
        <source>Pominięto puste pozycje: zdarzenia SMS bez kodu, telefony bez numeru, użytkowników bez nazwy i hasła, zdarzenia bez kodów, komendy SMS bez treści.</source>
        <translation>Empty entries left out: SMS events without a code, telephones without a number, users without a name and code, events without codes, SMS commands without a text.</translation>
    </message>
    <message>
        <source>Centrala VR8+</source>
        <translation>VR8+ panel</translation>
    </message>
    <message>
        <source>Moduł Q2+</source>
        <translation>Q2+ module</translation>
    </message>
    <message>
        <source>Nie można zapisać raportu %1: %2</source>
        <translation>Cannot save the report %1: %2</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Użytkownicy i hasła</source>
        <translation>Users and codes</translation>
    </message>
    <message>
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Wyjście %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Stacja %1</source>
        <translation>Station %1</translation>
    </message>
    <message>
        <source>Kody zdarzeń wejść</source>
        <translation>Input event codes</translation>
    </message>
    <message>
        <source>Wejście</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Kody użytkowników</source>
        <translation>User codes</translation>
    </message>
    <message>
        <source>Kody użytkowników zdalnych</source>
        <translation>Remote user codes</translation>
    </message>
    <message>
        <source>Kody pozostałych zdarzeń</source>
        <translation>Other event codes</translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Telefony do powiadamiania</source>
        <translation>Telephones to notify</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Zdarzenia SMS</source>
        <translation>SMS events</translation>
    </message>
    <message>
        <source>Transmisje testowe: co</source>
        <translation>Test transmissions: every</translation>
    </message>
    <message>
        <source>Transmisje testowe: gdy czuwa</source>
        <translation>Test transmissions: when armed</translation>
    </message>
    <message>
        <source>Transmisje testowe: o godzinie</source>
        <translation>Test transmissions: at</translation>
    </message>
    <message>
        <source>Sprawdzaj aktualizację co (dni)</source>
        <translation>Check for an update every (days)</translation>
    </message>
    <message>
        <source>Sprawdzaj aktualizację po każdym restarcie</source>
        <translation>Check for an update after every restart</translation>
    </message>
    <message>
        <source>Format SMS</source>
        <translation>SMS format</translation>
    </message>
    <message>
        <source>Ustawienie</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>wyczerpany przydział miejsca na dysku</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>plik przekracza dozwolony rozmiar</source>
        <translation>the file exceeds the allowed size</translation>
    </message>
    <message>
        <source>dysk jest tylko do odczytu</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>błąd odczytu lub zapisu na dysku</source>
        <translation>disk read or write error</translation>
    </message>
    <message>
        <source>to nie jest zwykły plik, lecz folder, potok lub urządzenie</source>
        <translation>this is not an ordinary file but a folder, a pipe or a device</translation>
    </message>
</context>
<context>
    <name>ShellPages</name>
    <message>
        <source>Brak połączenia z urządzeniami.</source>
        <translation>No connection to the devices.</translation>
    </message>
    <message>
        <source>

Ta strona jest w przygotowaniu.</source>
        <translation>

This page is being prepared.</translation>
    </message>
    <message>
        <source>Centrala alarmowa VR-8 P Vuda</source>
        <translation>VR-8 P Vuda alarm panel</translation>
    </message>
    <message>
        <source>Moduł GPRS REDE-Z2 Arev</source>
        <translation>REDE-Z2 Arev GPRS module</translation>
    </message>
</context>
<context>
    <name>SmsControlPage</name>
    <message>
        <source>Polecenie</source>
        <translation>Command</translation>
    </message>
    <message>
        <source> Sterowanie SMS</source>
        <translation> SMS control</translation>
    </message>
</context>
<context>
    <name>SmsNotificationPage</name>
    <message>
        <source>Kod CID</source>
        <translation>CID code</translation>
    </message>
    <message>
        <source>Powiadamianie SMS</source>
        <translation>SMS notification</translation>
    </message>
    <message>
        <source>Kod nr %1</source>
        <translation>Code no. %1</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Program konfiguracyjny systemu</source>
        <translation>Configuration program for</translation>
    </message>
    <message>
        <source>VR8 Vuda</source>
        <translation>VR8 Vuda</translation>
    </message>
    <message>
        <source>Wersja: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Kavlo Systemy Alarmowe, </source>
        <translation>Kavlo Systemy Alarmowe, </translation>
    </message>
</context>
<context>
    <name>StationsPage</name>
    <message>
        <source>Stacje Monitorujące</source>
        <translation>Monitoring Stations</translation>
    </message>
    <message>
        <source>Stacja monitorująca %1</source>
        <translation>Monitoring station %1</translation>
    </message>
    <message>
        <source>Format SMS</source>
        <translation>SMS format</translation>
    </message>
    <message>
        <source>Stacja %1:</source>
        <translation>Station %1:</translation>
    </message>
    <message>
        <source>Port (tryb prosty):</source>
        <translation>Port (simple mode):</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>TcpServerWindow</name>
    <message>
        <source>Port serwera</source>
        <translation>Server port</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>TCP/IP server</source>
        <translation>TCP/IP server</translation>
    </message>
</context>
<context>
    <name>TelephonePage</name>
    <message>
        <source>Telefon GSM</source>
        <translation>GSM telephone</translation>
    </message>
    <message>
        <source>Nr telelefonów powiadamiania</source>
        <translation>Notification telephone numbers</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Telephone number</translation>
    </message>
</context>
<context>
    <name>TransferStatusText</name>
    <message>
        <source>Odczyt centrali</source>
        <translation>Panel read</translation>
    </message>
    <message>
        <source>Odczyt modułu</source>
        <translation>Module read</translation>
    </message>
    <message>
        <source>Zapis centrali</source>
        <translation>Panel write</translation>
    </message>
    <message>
        <source>Zapis modułu</source>
        <translation>Module write</translation>
    </message>
    <message>
        <source>Odczyt zdarzeń</source>
        <translation>Event read</translation>
    </message>
    <message>
        <source>Ustawianie zegara</source>
        <translation>Setting the clock</translation>
    </message>
    <message>
        <source>Przywracanie ustawień fabrycznych</source>
        <translation>Restoring the factory settings</translation>
    </message>
    <message>
        <source>moduł</source>
        <translation>module</translation>
    </message>
    <message>
        <source> i </source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 zakończony (%2), %3</source>
        <translation>%1 finished (%2), %3</translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Odczyt zdarzeń zakończony, %1</source>
        <translation>Event read finished, %1</translation>
    </message>
    <message>
        <source>Zegar centrali ustawiony, %1</source>
        <translation>Panel&apos;s clock set, %1</translation>
    </message>
    <message>
        <source>Przywrócono ustawienia fabryczne modułu, %1</source>
        <translation>The module&apos;s factory settings restored, %1</translation>
    </message>
    <message>
        <source>Urządzenie odmówiło połączenia, %1</source>
        <translation>The device refused the connection, %1</translation>
    </message>
    <message>
        <source>Przerwano, %1</source>
        <translation>Stopped, %1</translation>
    </message>
    <message>
        <source>Przerwano: %1, %2</source>
        <translation>Stopped: %1, %2</translation>
    </message>
    <message>
        <source>%1: urządzenie nie odpowiada od %2 s, ponawiam…</source>
        <translation>%1: the device has not answered for %2 s, trying again…</translation>
    </message>
    <message>
        <source>centrala</source>
        <translation>panel</translation>
    </message>
</context>
<context>
    <name>UnsavedQuestion</name>
    <message>
        <source>w centrali ani w module</source>
        <translation>on the panel nor on the module</translation>
    </message>
    <message>
        <source>w centrali</source>
        <translation>on the panel</translation>
    </message>
    <message>
        <source>w module</source>
        <translation>on the module</translation>
    </message>
    <message>
        <source>Konfiguracja nie została zapisana w pliku. Zapisać ją?</source>
        <translation>The configuration has not been saved to a file. Save it?</translation>
    </message>
    <message>
        <source>Konfiguracja nie została zapisana w pliku, a jej zmian nie zapisano też %1. Zapisać ją w pliku?</source>
        <translation>The configuration has not been saved to a file, and its changes are not %1 either. Save it to a file?</translation>
    </message>
    <message>
        <source>Konfiguracja „%1” ma zmiany, których nie ma w pliku. Zapisać je?</source>
        <translation>Configuration “%1” has changes that are not in the file. Save them?</translation>
    </message>
    <message>
        <source>Konfiguracja „%1” ma zmiany, których nie ma w pliku ani %2. Zapisać je w pliku?</source>
        <translation>Configuration “%1” has changes that are neither in the file nor %2. Save them to the file?</translation>
    </message>
</context>
<context>
    <name>WriteSafety</name>
    <message>
        <source>Konfiguracja (%1) nie została odczytana z urządzenia.<byte value="xd"/>Zapis zastąpi ustawienia urządzenia tym, co jest w programie;<byte value="xd"/>czego nie wpisano, zostanie zapisane jako zera.<byte value="xd"/><byte value="xd"/>Zapisać mimo to?</source>
        <translation>The configuration (%1) has not been read from the device.<byte value="xd"/>Writing will replace the device&apos;s settings with what is in the program;<byte value="xd"/>what has not been entered will be written as zeros.<byte value="xd"/><byte value="xd"/>Write anyway?</translation>
    </message>
</context>
<context>
    <name>vr8::BackupsDialog</name>
    <message>
        <source>Kopie zapasowe</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Kopie robione po każdym odczycie i przed każdym zapisem, w folderze:
%1</source>
        <translation>Backups made after every read and before every write, in the folder:
%1</translation>
    </message>
    <message>
        <source>Data i godzina</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Urządzenie</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Kopia zrobiona</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Nie ma jeszcze żadnej kopii.</source>
        <translation>There are no backups yet.</translation>
    </message>
    <message>
        <source>&amp;Przywróć…</source>
        <translation>&amp;Restore…</translation>
    </message>
    <message>
        <source>Porównuje kopię z bieżącą konfiguracją, z zaznaczonymi wszystkimi różnicami: po „Zastosuj zaznaczone” zapisz je w urządzeniu</source>
        <translation>Compares the backup with the current configuration, every difference ticked: after “Apply ticked” write them to the device</translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Wczytuje kopię w miejsce konfiguracji tego urządzenia; drugie urządzenie i bieżący plik zostają</source>
        <translation>Loads the backup in place of this device&apos;s configuration; the other device and the current file stay</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>vr8::CompareDialog</name>
    <message>
        <source>Porównanie konfiguracji</source>
        <translation>Compare configurations</translation>
    </message>
    <message>
        <source>Bieżąca konfiguracja porównana z:</source>
        <translation>Current configuration compared with:</translation>
    </message>
    <message>
        <source>Plik…</source>
        <translation>File…</translation>
    </message>
    <message>
        <source>Kopia zapasowa…</source>
        <translation>Backup…</translation>
    </message>
    <message>
        <source>Stan urządzeń</source>
        <translation>Devices&apos; state</translation>
    </message>
    <message>
        <source>To, co urządzenia mają zapisane: zmiany jeszcze nie wysłane</source>
        <translation>What the devices hold: the changes not yet written</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Urządzenie:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>Strona:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>Odznacz wszystkie</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>Zastosuj zaznaczone</source>
        <translation>Apply ticked</translation>
    </message>
    <message>
        <source>Zaznaczone wartości trafiają do bieżącej konfiguracji jako zmiany do wysłania; Edycja &gt; Cofnij je wycofuje</source>
        <translation>The ticked values go into the current configuration as changes to write; Edit &gt; Undo takes them back</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>stanem urządzeń (zmiany oczekujące na zapis)</source>
        <translation>the devices&apos; state (changes waiting to be written)</translation>
    </message>
    <message>
        <source>kopią zapasową (%1) %2</source>
        <translation>backup (%1) %2</translation>
    </message>
    <message>
        <source>Przywracanie kopii: zaznaczono wszystkie różnice. „Zastosuj zaznaczone” przenosi je do konfiguracji, a zapis w urządzeniu (%1) kończy przywracanie.</source>
        <translation>Restoring a backup: every difference is ticked. “Apply ticked” brings them into the configuration, and a write to the device (%1) completes the restore.</translation>
    </message>
    <message>
        <source>Urządzenie</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Strona</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Ustawienie</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Bieżąca wartość</source>
        <translation>Current value</translation>
    </message>
    <message>
        <source>Wartość porównywana</source>
        <translation>Compared value</translation>
    </message>
    <message>
        <source>W urządzeniu</source>
        <translation>In the device</translation>
    </message>
    <message>
        <source>Klucz</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Brak różnic</source>
        <translation>No differences</translation>
    </message>
    <message>
        <source>Różnic: %1 (pokazane: %2, zaznaczone: %3)</source>
        <translation>Differences: %1 (shown: %2, ticked: %3)</translation>
    </message>
    <message>
        <source>wartości z porównania</source>
        <translation>values from the comparison</translation>
    </message>
    <message>
        <source>wycofanie zmian z porównania</source>
        <translation>changes taken back from the comparison</translation>
    </message>
    <message>
        <source>Nie przyjęto:
</source>
        <translation>Not accepted:
</translation>
    </message>
</context>
<context>
    <name>vr8::ReportDialog</name>
    <message>
        <source>Raport konfiguracji</source>
        <translation>Configuration report</translation>
    </message>
    <message>
        <source>Raport dla klienta: ustawienia obu urządzeń, strona po stronie, bez pustych pozycji (PDF lub HTML).</source>
        <translation>A report for the customer: the settings of both devices, page by page, without empty entries (PDF or HTML).</translation>
    </message>
    <message>
        <source>&amp;Pokaż hasła w raporcie</source>
        <translation>&amp;Show codes in the report</translation>
    </message>
    <message>
        <source>Hasła, kody PIN, klucze stacji i GPRS oraz SMS inicjujący programowanie; bez zaznaczenia raport pokazuje ••••••</source>
        <translation>Codes, PINs, the station and GPRS keys and the SMS that starts remote programming; unticked, the report shows ••••••</translation>
    </message>
    <message>
        <source>&amp;Zapisz raport…</source>
        <translation>&amp;Save report…</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
