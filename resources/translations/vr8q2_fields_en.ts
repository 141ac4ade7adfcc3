<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<!-- The captions, items and grid headers of the field maps and the navigation
     nodes, as the pages show them. Kept by hand: the maps hold data that
     lupdate does not read. A text missing here stays Polish on an English
     page; EnglishTextsTest names every one a page shows. -->
<context>
    <name>Field</name>
    <message>
        <source> Sterowanie SMS</source>
        <translation> SMS control</translation>
    </message>
    <message>
        <source>00:Ademco slow (10 BPS)</source>
        <translation>00:Ademco slow (10 BPS)</translation>
    </message>
    <message>
        <source>01:Sescoa, Franklin, DCI, Vertex (20 BPS)</source>
        <translation>01:Sescoa, Franklin, DCI, Vertex (20 BPS)</translation>
    </message>
    <message>
        <source>02:Silent Knight fast</source>
        <translation>02:Silent Knight fast</translation>
    </message>
    <message>
        <source>03:Radionics 1400</source>
        <translation>03:Radionics 1400</translation>
    </message>
    <message>
        <source>04:Radionics 2300</source>
        <translation>04:Radionics 2300</translation>
    </message>
    <message>
        <source>05:Radionics 1400 with parity</source>
        <translation>05:Radionics 1400 with parity</translation>
    </message>
    <message>
        <source>06:Radionics 2300 with parity</source>
        <translation>06:Radionics 2300 with parity</translation>
    </message>
    <message>
        <source>07:Ademco Express</source>
        <translation>07:Ademco Express</translation>
    </message>
    <message>
        <source>08:Ademco slow, extended</source>
        <translation>08:Ademco slow, extended</translation>
    </message>
    <message>
        <source>09:Sescoa, Franklin, DCI, Vertex, extended</source>
        <translation>09:Sescoa, Franklin, DCI, Vertex, extended</translation>
    </message>
    <message>
        <source>0: Niewykorzystane</source>
        <translation>0: Not used</translation>
    </message>
    <message>
        <source>0A:Silent Knight fast, extended</source>
        <translation>0A:Silent Knight fast, extended</translation>
    </message>
    <message>
        <source>0B:Radionics 1400, extended</source>
        <translation>0B:Radionics 1400, extended</translation>
    </message>
    <message>
        <source>0C:Radionics 2300, extended</source>
        <translation>0C:Radionics 2300, extended</translation>
    </message>
    <message>
        <source>0D:Ademco slow  bez potwierdzeń</source>
        <translation>0D:Ademco slow, no acknowledgements</translation>
    </message>
    <message>
        <source>0E:Contact ID (wybrane kody)</source>
        <translation>0E:Contact ID (chosen codes)</translation>
    </message>
    <message>
        <source>0F:Contact ID (wszystkie kody)</source>
        <translation>0F:Contact ID (all codes)</translation>
    </message>
    <message>
        <source>1/1,5</source>
        <translation>1/1.5</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>10: Przełącznik linii tel.</source>
        <translation>10: Telephone line switch</translation>
    </message>
    <message>
        <source>11: Przełącznik MONO</source>
        <translation>11: MONO switch</translation>
    </message>
    <message>
        <source>12: Przełącznik BI</source>
        <translation>12: BI switch</translation>
    </message>
    <message>
        <source>13: Zasilanie z resetem</source>
        <translation>13: Power with reset</translation>
    </message>
    <message>
        <source>14: Alarm &quot;PRZYMUS&quot;</source>
        <translation>14: &quot;DURESS&quot; alarm</translation>
    </message>
    <message>
        <source>15: Potwierdz. monitoringu</source>
        <translation>15: Monitoring acknowledged</translation>
    </message>
    <message>
        <source>16: Wsk. czuwania z blok. we.</source>
        <translation>16: Armed with bypassed inputs indicator</translation>
    </message>
    <message>
        <source>1: Alarm włamaniowy</source>
        <translation>1: Burglary alarm</translation>
    </message>
    <message>
        <source>2: Alarm w manipulatorze</source>
        <translation>2: Keypad alarm</translation>
    </message>
    <message>
        <source>3 błędne hasła - alarm</source>
        <translation>3 wrong codes - alarm</translation>
    </message>
    <message>
        <source>3 błędne hasła - zdarzenie</source>
        <translation>3 wrong codes - event</translation>
    </message>
    <message>
        <source>3: Wskaźnik GOTOWY</source>
        <translation>3: READY indicator</translation>
    </message>
    <message>
        <source>4: Wskaźnik czuwania</source>
        <translation>4: Armed indicator</translation>
    </message>
    <message>
        <source>5: Awaria (AC+aku.+tel.)</source>
        <translation>5: Trouble (AC+battery+tel.)</translation>
    </message>
    <message>
        <source>6: Awaria zas. AC</source>
        <translation>6: AC power trouble</translation>
    </message>
    <message>
        <source>7: Awaria akumulatora</source>
        <translation>7: Battery trouble</translation>
    </message>
    <message>
        <source>8: Wskaźnik awarii linii tel.</source>
        <translation>8: Telephone line trouble indicator</translation>
    </message>
    <message>
        <source>9: Ground Start</source>
        <translation>9: Ground Start</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>AD</source>
        <translation>AD</translation>
    </message>
    <message>
        <source>Adres serwera z SMS</source>
        <translation>Server address from the SMS</translation>
    </message>
    <message>
        <source>Adres stacji (GPRS):</source>
        <translation>Station address (GPRS):</translation>
    </message>
    <message>
        <source>AE</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>Aktualizacja nieudana:</source>
        <translation>Update failed:</translation>
    </message>
    <message>
        <source>Aktualizacja udana:</source>
        <translation>Update succeeded:</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm 3 bł. hasła</source>
        <translation>3 wrong codes alarm</translation>
    </message>
    <message>
        <source>Alarm gdy brak manipulatora</source>
        <translation>Alarm when a keypad is missing</translation>
    </message>
    <message>
        <source>Alarm MED.</source>
        <translation>MEDICAL alarm</translation>
    </message>
    <message>
        <source>Alarm NAPAD</source>
        <translation>PANIC alarm</translation>
    </message>
    <message>
        <source>Alarm POŻAROWY</source>
        <translation>FIRE alarm</translation>
    </message>
    <message>
        <source>Alarm PRZYMUS</source>
        <translation>DURESS alarm</translation>
    </message>
    <message>
        <source>ALM</source>
        <translation>ALM</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>auto (kl.+we.)</source>
        <translation>auto (keys+inputs)</translation>
    </message>
    <message>
        <source>auto (klaw.)</source>
        <translation>auto (keys)</translation>
    </message>
    <message>
        <source>Automatyczny restart co:</source>
        <translation>Automatic restart every:</translation>
    </message>
    <message>
        <source>AW</source>
        <translation>AE</translation>
    </message>
    <message>
        <source>Awaria zasilania AC</source>
        <translation>AC power trouble</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>BE</translation>
    </message>
    <message>
        <source>Blok.</source>
        <translation>Byp.</translation>
    </message>
    <message>
        <source>Blokada DWNL gdy czuwa</source>
        <translation>No downloading when armed</translation>
    </message>
    <message>
        <source>Blokada testu sygnałów tel.</source>
        <translation>No telephone line test</translation>
    </message>
    <message>
        <source>BRAK</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>Brak modułu GPRS</source>
        <translation>GPRS module missing</translation>
    </message>
    <message>
        <source>Brak nowszego firmware:</source>
        <translation>No newer firmware:</translation>
    </message>
    <message>
        <source>BW</source>
        <translation>BE</translation>
    </message>
    <message>
        <source>Centrum SMS:</source>
        <translation>SMS centre:</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Cichy alarm NAPAD</source>
        <translation>Silent PANIC alarm</translation>
    </message>
    <message>
        <source>Co:</source>
        <translation>Every:</translation>
    </message>
    <message>
        <source>co:</source>
        <translation>every:</translation>
    </message>
    <message>
        <source>Czas alarmowania:</source>
        <translation>Alarm time:</translation>
    </message>
    <message>
        <source>Czas alarmu w manip.:</source>
        <translation>Keypad alarm time:</translation>
    </message>
    <message>
        <source>Czas działania:</source>
        <translation>On time:</translation>
    </message>
    <message>
        <source>Czas na We.</source>
        <translation>Entry time</translation>
    </message>
    <message>
        <source>Czas na wyjście:</source>
        <translation>Exit time:</translation>
    </message>
    <message>
        <source>Czułość</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>dni</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Dodaj do SMS numer strefy/uzytk./wejscia</source>
        <translation>Add the partition/user/input number to the SMS</translation>
    </message>
    <message>
        <source>Downloading z zewnątrz</source>
        <translation>Downloading from outside</translation>
    </message>
    <message>
        <source>Dozw. wejście w tryb serw.</source>
        <translation>Service mode allowed</translation>
    </message>
    <message>
        <source>Dozwolony alarm MED.</source>
        <translation>MEDICAL alarm allowed</translation>
    </message>
    <message>
        <source>Dozwolony alarm NAPAD</source>
        <translation>PANIC alarm allowed</translation>
    </message>
    <message>
        <source>Dozwolony alarm POŻAR</source>
        <translation>FIRE alarm allowed</translation>
    </message>
    <message>
        <source>gdy czuwa:</source>
        <translation>when armed:</translation>
    </message>
    <message>
        <source>godz.</source>
        <translation>h</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>GPRS APN</source>
        <translation>GPRS APN</translation>
    </message>
    <message>
        <source>GPRS, SMS gdy problem z GPRS</source>
        <translation>GPRS, SMS when GPRS fails</translation>
    </message>
    <message>
        <source>Ground Start</source>
        <translation>Ground Start</translation>
    </message>
    <message>
        <source>Głośny sabotaż tylko w czuw.</source>
        <translation>Loud tamper only when armed</translation>
    </message>
    <message>
        <source>Hasło komunikacji centrali:</source>
        <translation>Panel&apos;s link code:</translation>
    </message>
    <message>
        <source>Hasło komunikacji komp.:</source>
        <translation>Computer&apos;s link code:</translation>
    </message>
    <message>
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Identyfikator</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Identyfikator centrali:</source>
        <translation>Panel account number:</translation>
    </message>
    <message>
        <source>Identyfikator DUDU-V2+:</source>
        <translation>DUDU-V2+ identifier:</translation>
    </message>
    <message>
        <source>Ilość dzwonków:</source>
        <translation>Number of rings:</translation>
    </message>
    <message>
        <source>Impulsowe</source>
        <translation>Pulse</translation>
    </message>
    <message>
        <source>Kasowanie alarmu</source>
        <translation>Alarm reset</translation>
    </message>
    <message>
        <source>Kasuj alarm</source>
        <translation>Reset the alarm</translation>
    </message>
    <message>
        <source>Klucz GPRS</source>
        <translation>GPRS key</translation>
    </message>
    <message>
        <source>Klucz stacji:</source>
        <translation>Station key:</translation>
    </message>
    <message>
        <source>KOD</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Kod zdarzenia</source>
        <translation>Event code</translation>
    </message>
    <message>
        <source>Kody czuwań/alarmów</source>
        <translation>Arming/alarm codes</translation>
    </message>
    <message>
        <source>Kody zdarzeń systemowych</source>
        <translation>System event codes</translation>
    </message>
    <message>
        <source>Kody zdarzeń wejść</source>
        <translation>Input event codes</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Koniec trybu serwisowego</source>
        <translation>Service mode ended</translation>
    </message>
    <message>
        <source>Korekta zegara</source>
        <translation>Clock correction</translation>
    </message>
    <message>
        <source>log</source>
        <translation>log</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Monitorowanie</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <source>Monitorowanie GPRS</source>
        <translation>GPRS monitoring</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Nazwa wejścia</source>
        <translation>Input name</translation>
    </message>
    <message>
        <source>Nie pomijaj zdarzeń nie potwierdzanych przez stację monitorującą</source>
        <translation>Keep the events the monitoring station does not acknowledge</translation>
    </message>
    <message>
        <source>Nienaładowany akumulator</source>
        <translation>Battery not charged</translation>
    </message>
    <message>
        <source>Nieudany DWNL</source>
        <translation>Downloading failed</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nr telefonu (SMS):</source>
        <translation>Telephone number (SMS):</translation>
    </message>
    <message>
        <source>Nr telefonu do komputera:</source>
        <translation>Computer&apos;s tel. number:</translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation>Telephone number</translation>
    </message>
    <message>
        <source>O godzinie:</source>
        <translation>At:</translation>
    </message>
    <message>
        <source>Odblok.</source>
        <translation>Unbyp.</translation>
    </message>
    <message>
        <source>Odblokuj wejście </source>
        <translation>Unbypass input </translation>
    </message>
    <message>
        <source>Odwrotna polaryzacja</source>
        <translation>Reverse polarity</translation>
    </message>
    <message>
        <source>Ogranicz ilość alarmów do 3 z jednej linii</source>
        <translation>At most 3 alarms from one line</translation>
    </message>
    <message>
        <source>Ogranicz zapis. zdarz. &quot;Tr.Testowa&quot;</source>
        <translation>Log fewer &quot;Test transm.&quot; events</translation>
    </message>
    <message>
        <source>Okres zawieszania monitorowania:</source>
        <translation>Monitoring suspended for:</translation>
    </message>
    <message>
        <source>Opcje</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Opóźnienie awarii tel.:</source>
        <translation>Telephone trouble delay:</translation>
    </message>
    <message>
        <source>Opóźnienie sygn.:</source>
        <translation>Signal delay:</translation>
    </message>
    <message>
        <source>Opóźnienie zgłoszenia awarii zasilania AC:</source>
        <translation>AC power trouble report delay:</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>PIN:</source>
        <translation>PIN:</translation>
    </message>
    <message>
        <source>po każdym restarcie</source>
        <translation>after every restart</translation>
    </message>
    <message>
        <source>Początek/koniec</source>
        <translation>Start/end</translation>
    </message>
    <message>
        <source>Podmiana modułu GPRS</source>
        <translation>GPRS module replaced</translation>
    </message>
    <message>
        <source>Podwójne wywołanie</source>
        <translation>Double call</translation>
    </message>
    <message>
        <source>Podświetlenie</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>Pomyślny DWNL</source>
        <translation>Downloading succeeded</translation>
    </message>
    <message>
        <source>Port (tryb prosty):</source>
        <translation>Port (simple mode):</translation>
    </message>
    <message>
        <source>Port (tryb zaawansowany):</source>
        <translation>Port (advanced mode):</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Potw.SMS</source>
        <translation>SMS ack.</translation>
    </message>
    <message>
        <source>Potwierdzanie zał./wył./kas.</source>
        <translation>Confirm arm/disarm/reset</translation>
    </message>
    <message>
        <source>Powiadamianie SMS</source>
        <translation>SMS notification</translation>
    </message>
    <message>
        <source>Problem z monit. GPRS</source>
        <translation>GPRS monitoring trouble</translation>
    </message>
    <message>
        <source>Problem z zegarem RTC</source>
        <translation>RTC clock trouble</translation>
    </message>
    <message>
        <source>Problemy z transm. do stacji</source>
        <translation>Trouble reporting to the station</translation>
    </message>
    <message>
        <source>Programowanie zdalne</source>
        <translation>Remote programming</translation>
    </message>
    <message>
        <source>PU</source>
        <translation>PU</translation>
    </message>
    <message>
        <source>Q2+</source>
        <translation>Q2+</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>RB</source>
        <translation>RB</translation>
    </message>
    <message>
        <source>RD</source>
        <translation>RD</translation>
    </message>
    <message>
        <source>REDE-Z2 Arev</source>
        <translation>REDE-Z2 Arev</translation>
    </message>
    <message>
        <source>Restart centrali</source>
        <translation>Panel restart</translation>
    </message>
    <message>
        <source>Sabotaż</source>
        <translation>Tamper</translation>
    </message>
    <message>
        <source>Sabotaż </source>
        <translation>Tamper </translation>
    </message>
    <message>
        <source>Sabotaż manipulatora</source>
        <translation>Keypad tamper</translation>
    </message>
    <message>
        <source>sek.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>sek./24h</source>
        <translation>s/24h</translation>
    </message>
    <message>
        <source>Serwer aktualizacji:</source>
        <translation>Update server:</translation>
    </message>
    <message>
        <source>Serwer DNS</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>SMS inicjujący aktualizację:</source>
        <translation>SMS starting an update:</translation>
    </message>
    <message>
        <source>SMS inicjujący:</source>
        <translation>Starting SMS:</translation>
    </message>
    <message>
        <source>SMS przesylania kodow sieciowych (USSD):</source>
        <translation>SMS forwarding network codes (USSD):</translation>
    </message>
    <message>
        <source>Sprawdzaj aktualizację</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Stacja 1:</source>
        <translation>Station 1:</translation>
    </message>
    <message>
        <source>Stacja 2:</source>
        <translation>Station 2:</translation>
    </message>
    <message>
        <source>Stacja monitorująca 1</source>
        <translation>Monitoring station 1</translation>
    </message>
    <message>
        <source>Stacja monitorująca 2</source>
        <translation>Monitoring station 2</translation>
    </message>
    <message>
        <source>Stacje Monitorujące</source>
        <translation>Monitoring Stations</translation>
    </message>
    <message>
        <source>Start trybu serwisowego</source>
        <translation>Service mode started</translation>
    </message>
    <message>
        <source>Strefa</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Sygn. awarii do przeglądu</source>
        <translation>Trouble sounds until viewed</translation>
    </message>
    <message>
        <source>Sygn. nowej awarii</source>
        <translation>Sound a new trouble</translation>
    </message>
    <message>
        <source>Sygn. pam. alamu do przeglądu</source>
        <translation>Alarm memory sounds until viewed</translation>
    </message>
    <message>
        <source>Sygnalizuj alarmy</source>
        <translation>Sound alarms</translation>
    </message>
    <message>
        <source>Sygnalizuj czas na wejście</source>
        <translation>Sound the entry time</translation>
    </message>
    <message>
        <source>Sygnalizuj czas na wyjście</source>
        <translation>Sound the exit time</translation>
    </message>
    <message>
        <source>Sygnał POŻAR taki jak ALARM</source>
        <translation>FIRE signal as ALARM</translation>
    </message>
    <message>
        <source>Szybkie uzbrajanie</source>
        <translation>Quick arming</translation>
    </message>
    <message>
        <source>Szybkie załączenie</source>
        <translation>Quick arming</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>Telefon GSM</source>
        <translation>GSM telephone</translation>
    </message>
    <message>
        <source>TELEFON GSM</source>
        <translation>GSM TELEPHONE</translation>
    </message>
    <message>
        <source>Test monitoringu</source>
        <translation>Monitoring test</translation>
    </message>
    <message>
        <source>TESTY</source>
        <translation>TESTS</translation>
    </message>
    <message>
        <source>Tonowe</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Tylko z we.</source>
        <translation>Only from inputs</translation>
    </message>
    <message>
        <source>Typ linii</source>
        <translation>Line type</translation>
    </message>
    <message>
        <source>Typ Reakcji</source>
        <translation>Reaction type</translation>
    </message>
    <message>
        <source>Typ wyjścia:</source>
        <translation>Output type:</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>U3</source>
        <translation>U3</translation>
    </message>
    <message>
        <source>U4</source>
        <translation>U4</translation>
    </message>
    <message>
        <source>U5</source>
        <translation>U5</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Uszk. bezpiecznika</source>
        <translation>Fuse failure</translation>
    </message>
    <message>
        <source>Uszk. syreny OUT1</source>
        <translation>OUT1 siren failure</translation>
    </message>
    <message>
        <source>Uszk. szyny manip.</source>
        <translation>Keypad bus failure</translation>
    </message>
    <message>
        <source>Użytk. 5  - wył. tylko gdy zał.</source>
        <translation>User 5 - disarms only what it armed</translation>
    </message>
    <message>
        <source>Użytkownik 4 - PRZYMUS</source>
        <translation>User 4 - DURESS</translation>
    </message>
    <message>
        <source>Użytkownik:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>VR-8 P Vuda</source>
        <translation>VR-8 P Vuda</translation>
    </message>
    <message>
        <source>VR8+</source>
        <translation>VR8+</translation>
    </message>
    <message>
        <source>We./moduł/użytk.</source>
        <translation>Input/module/user</translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Wejście zał./wył.</source>
        <translation>Arm/disarm input</translation>
    </message>
    <message>
        <source>Wybieranie</source>
        <translation>Dialling</translation>
    </message>
    <message>
        <source>Wybieranie impulsowe</source>
        <translation>Pulse dialling</translation>
    </message>
    <message>
        <source>Wygaś sygn. czuwania</source>
        <translation>Blank the armed indicator</translation>
    </message>
    <message>
        <source>Wyjścia</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Wyk. oddzwonienia</source>
        <translation>Call-back made</translation>
    </message>
    <message>
        <source>Wysłac SMS ze statusem modułu na CLIP</source>
        <translation>Send an SMS with the module&apos;s status on a CLIP call</translation>
    </message>
    <message>
        <source>Wył.</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>Wyłącz czuwanie</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>Wyłączona</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Zablokuj wejście </source>
        <translation>Bypass input </translation>
    </message>
    <message>
        <source>Zał.</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Załącz czuwanie</source>
        <translation>Arm</translation>
    </message>
    <message>
        <source>Zdalna aktualizacja</source>
        <translation>Remote update</translation>
    </message>
    <message>
        <source>Zdarz.</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Zmień hasło</source>
        <translation>Change the code</translation>
    </message>
    <message>
        <source>00 \d\ni 00 go\dz. 00 mi\n.</source>
        <translation>00 \d\a\y\s 00 \h 00 mi\n.</translation>
    </message>
    <message>
        <source>Brak czujki</source>
        <translation>No detector</translation>
    </message>
    <message>
        <source>Błędna wartość</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>Wejścia/Wyjścia</source>
        <translation>Entry/Exit</translation>
    </message>
    <message>
        <source>Opóźniona wewn.</source>
        <translation>Interior delayed</translation>
    </message>
    <message>
        <source>Natychmiastowa</source>
        <translation>Instant</translation>
    </message>
    <message>
        <source>Licząca</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>24H NAPAD</source>
        <translation>24H PANIC</translation>
    </message>
    <message>
        <source>24H POŻ.</source>
        <translation>24H FIRE</translation>
    </message>
    <message>
        <source>24H SABOTAŻ </source>
        <translation>24H TAMPER</translation>
    </message>
    <message>
        <source>Zał/wył czuwanie</source>
        <translation>Arm/disarm</translation>
    </message>
    <message>
        <source>Obwodowa</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Wejścia/Wyjścia finalna</source>
        <translation>Entry/Exit final</translation>
    </message>
    <message>
        <source>Opóźniona</source>
        <translation>Delayed</translation>
    </message>
    <message>
        <source> (zdal.)</source>
        <translation> (remote)</translation>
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
        <source>Identyfikator  obiektu:</source>
        <translation>Account number:</translation>
    </message>
    <message>
        <source>Format transmisji</source>
        <translation>Reporting format</translation>
    </message>
    <message>
        <source>Sterowanie SMS</source>
        <translation>SMS control</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
</context>
</TS>
