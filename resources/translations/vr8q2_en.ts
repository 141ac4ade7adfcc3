<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>CidBrowser</name>
    <message>
        <source>Kod CID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdarzenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kod CID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlHints</name>
    <message>
        <source>Tekst SMS modułu: polskie litery są pomijane przy pisaniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten sam bit co „%1” na stronie „%2”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DemoMode</name>
    <message>
        <source>Nie można uruchomić symulatora %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demonstracja</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyStates</name>
    <message>
        <source>Ustawienia centrali nie zostały jeszcze odczytane ani wczytane z pliku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia modułu nie zostały jeszcze odczytane ani wczytane z pliku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie ma zdarzeń: pamięć zdarzeń centrali nie została odczytana albo jest pusta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventsPage</name>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zdarzenia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>r8j (*.r8j)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf);;HTML (*.html *.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nie zapisuj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pierwsze kroki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wstecz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IdleRules</name>
    <message>
        <source>VR8 PLUS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputsPage</name>
    <message>
        <source>Opcje</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Plik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Otwórz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostatnie &amp;pliki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zapisz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz &amp;jako...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopie zapasowe…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porówn&amp;aj…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Raport…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wyjście</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edycja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cofnij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ponów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Urządzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Odczytaj z urządzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zapisz w urządzeniach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytaj z&amp;darzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw ze&amp;gar centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Przerwij</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połą&amp;cz / rozłącz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okno &amp;serwera TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Konfiguracja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ust. fabryczne modułu REDE-Z2 Arev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;omoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;O programie...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>Wczytaj konfigurację z pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz konfigurację do pliku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytaj ustawienia z urządzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapisz zmiany w urządzeniach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustaw zegar centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytaj zdarzenia centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwij operację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawienia portów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połącz / rozłącz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Język zmieni się po ponownym uruchomieniu programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raport zapisany: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagePrompts</name>
    <message>
        <source>Informacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potwierdzenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitoringPage</name>
    <message>
        <source>Stacje monitorujące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format transmisji:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmisje testowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00 dni 00 godz. 00 min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje monitorowania</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Opcje manipulatora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje dialera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opcje serwisowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasło serwisowe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wejścia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Użytkownicy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaż hasła</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telefonu do centrali:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputsPage</name>
    <message>
        <source>Wyjście alarmowe OUT1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wyjście programowalne OUT%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageArea</name>
    <message>
        <source>Dostępne, gdy urządzenie odpowiada i nie trwa inna operacja (połączenie: Urządzenia › Połącz / rozłącz, Ctrl+L).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytaj zdarzenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczytaj z urządzeń</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageServices</name>
    <message>
        <source>bajt %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordWidget</name>
    <message>
        <source>Przytrzymaj, aby pokazać</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortSettingsDialog</name>
    <message>
        <source>Ustawienia portów</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Połączenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port RS-232</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port TCP/IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nasłuchuje na portach tego komputera i wybiera ten, na którym odzywa się centrala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tego portu nie ma w tym komputerze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szukam…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nasłuchiwanie na portach: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na żadnym porcie nie odezwała się centrala.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala odzywa się na porcie %1 – wybrany.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nie można otworzyć: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteUpdatePage</name>
    <message>
        <source>Zdalna aktualizacja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprawdzaj aktualizację</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komunikaty SMS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellPages</name>
    <message>
        <source>Brak połączenia z urządzeniami.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Ta strona jest w przygotowaniu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centrala alarmowa VR-8 P Vuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moduł GPRS REDE-Z2 Arev</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmsControlPage</name>
    <message>
        <source>Polecenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sterowanie SMS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmsNotificationPage</name>
    <message>
        <source>Kod CID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powiadamianie SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kod nr %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Program konfiguracyjny systemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VR8 Vuda</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wersja: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kavlo Systemy Alarmowe, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationsPage</name>
    <message>
        <source>Stacje Monitorujące</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja monitorująca %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacja %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port (tryb prosty):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TcpServerWindow</name>
    <message>
        <source>Port serwera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP/IP server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelephonePage</name>
    <message>
        <source>Telefon GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nr telelefonów powiadamiania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numer telefonu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferStatusText</name>
    <message>
        <source>Odczyt centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt modułu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis modułu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt zdarzeń</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ustawianie zegara</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przywracanie ustawień fabrycznych</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moduł</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> i </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zakończony (%2), %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odczyt zdarzeń zakończony, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zegar centrali ustawiony, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przywrócono ustawienia fabryczne modułu, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urządzenie odmówiło połączenia, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwano, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Przerwano: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: urządzenie nie odpowiada od %2 s, ponawiam…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedQuestion</name>
    <message>
        <source>w centrali ani w module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w centrali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>w module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguracja nie została zapisana w pliku. Zapisać ją?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguracja nie została zapisana w pliku, a jej zmian nie zapisano też %1. Zapisać ją w pliku?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguracja „%1” ma zmiany, których nie ma w pliku. Zapisać je?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konfiguracja „%1” ma zmiany, których nie ma w pliku ani %2. Zapisać je w pliku?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
