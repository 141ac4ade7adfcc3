#!/usr/bin/env python3
"""Writes the Contact ID code files cid.PL and cid.eng beside this script.

The files are committed; run this script again only after changing the table
below. Each definition line reads

    q,ccc,0,k,description

q is the qualifier (1 new event, 3 restore), ccc the event code, 0 an unused
column, k the kind of the number reported with the code (0 partition, 1 input,
2 user only, 3 user, 4 module, 5 none). cid.PL is written in the Mazovia code
page, as the program expects of its Polish file; cid.eng in plain ASCII. Lines
end in CR LF. A line that does not begin with 1 or 3 is a comment.
"""

import pathlib

PARTITION, INPUT, USER_ONLY, USER, MODULE, NONE = range(6)

# (code, kind, has a restore, English, Polish). The restore line reads
# "<English> - restore" / "<Polish> - koniec" unless RESTORES names it.
CODES = [
    # Medical alarms
    (100, INPUT, True, "Medical", "Alarm medyczny"),
    (101, INPUT, True, "Personal emergency", "Wezwanie pomocy osobistej"),
    (102, INPUT, True, "Fail to report in", "Brak zgłoszenia kontrolnego"),
    # Fire alarms
    (110, INPUT, True, "Fire", "Pożar"),
    (111, INPUT, True, "Smoke", "Dym"),
    (112, INPUT, True, "Combustion", "Spalanie"),
    (113, INPUT, True, "Water flow", "Przepływ wody"),
    (114, INPUT, True, "Heat", "Temperatura"),
    (115, INPUT, True, "Pull station", "Ręczny ostrzegacz pożarowy"),
    (116, INPUT, True, "Duct", "Czujka kanałowa"),
    (117, INPUT, True, "Flame", "Płomień"),
    (118, INPUT, True, "Near alarm", "Stan przedalarmowy"),
    # Panic alarms
    (120, INPUT, True, "Panic", "Napad"),
    (121, USER, True, "Duress", "Przymus"),
    (122, INPUT, True, "Silent panic", "Napad cichy"),
    (123, INPUT, True, "Audible panic", "Napad głośny"),
    (124, USER, True, "Duress - access granted", "Przymus - dostęp przyznany"),
    (125, USER, True, "Duress - egress granted", "Przymus - wyjście przyznane"),
    # Burglar alarms
    (130, INPUT, True, "Burglary", "Włamanie"),
    (131, INPUT, True, "Perimeter", "Włamanie - obwód zewnętrzny"),
    (132, INPUT, True, "Interior", "Włamanie - linia wewnętrzna"),
    (133, INPUT, True, "24 hour (safe)", "Linia 24h (sejf)"),
    (134, INPUT, True, "Entry/exit", "Włamanie - linia wejście/wyjście"),
    (135, INPUT, True, "Day/night", "Linia dzień/noc"),
    (136, INPUT, True, "Outdoor", "Włamanie - linia zewnętrzna"),
    (137, INPUT, True, "Tamper", "Sabotaż"),
    (138, INPUT, True, "Near alarm", "Stan przedalarmowy"),
    (139, INPUT, True, "Intrusion verifier", "Potwierdzenie włamania"),
    # General alarms
    (140, INPUT, True, "General alarm", "Alarm ogólny"),
    (141, INPUT, True, "Polling loop open", "Przerwa pętli dozorowej"),
    (142, INPUT, True, "Polling loop short", "Zwarcie pętli dozorowej"),
    (143, MODULE, True, "Expansion module failure", "Awaria modułu rozszerzeń"),
    (144, INPUT, True, "Sensor tamper", "Sabotaż czujki"),
    (145, MODULE, True, "Expansion module tamper", "Sabotaż modułu rozszerzeń"),
    (146, INPUT, True, "Silent burglary", "Włamanie ciche"),
    (147, INPUT, True, "Sensor supervision failure", "Utrata nadzoru czujki"),
    # 24 hour non-burglary
    (150, INPUT, True, "24 hour non-burglary", "Linia 24h techniczna"),
    (151, INPUT, True, "Gas detected", "Wykrycie gazu"),
    (152, INPUT, True, "Refrigeration", "Awaria chłodzenia"),
    (153, INPUT, True, "Loss of heat", "Utrata ogrzewania"),
    (154, INPUT, True, "Water leakage", "Wyciek wody"),
    (155, INPUT, True, "Foil break", "Przerwanie folii"),
    (156, INPUT, True, "Day trouble", "Awaria dzienna"),
    (157, INPUT, True, "Low bottled gas level", "Niski poziom gazu w butli"),
    (158, INPUT, True, "High temperature", "Wysoka temperatura"),
    (159, INPUT, True, "Low temperature", "Niska temperatura"),
    (161, INPUT, True, "Loss of air flow", "Brak przepływu powietrza"),
    (162, INPUT, True, "Carbon monoxide detected", "Wykrycie tlenku węgla"),
    (163, INPUT, True, "Tank level", "Poziom w zbiorniku"),
    # Fire supervisory
    (200, INPUT, True, "Fire supervisory", "Nadzór pożarowy"),
    (201, INPUT, True, "Low water pressure", "Niskie ciśnienie wody"),
    (202, INPUT, True, "Low CO2", "Niski poziom CO2"),
    (203, INPUT, True, "Gate valve sensor", "Czujnik zaworu"),
    (204, INPUT, True, "Low water level", "Niski poziom wody"),
    (205, INPUT, True, "Pump activated", "Włączenie pompy"),
    (206, INPUT, True, "Pump failure", "Awaria pompy"),
    # System troubles
    (300, NONE, True, "System trouble", "Awaria systemu"),
    (301, NONE, True, "AC loss", "Awaria zasilania AC"),
    (302, NONE, True, "Low system battery", "Niski stan akumulatora"),
    (303, NONE, True, "RAM checksum bad", "Błąd sumy kontrolnej RAM"),
    (304, NONE, True, "ROM checksum bad", "Błąd sumy kontrolnej ROM"),
    (305, NONE, False, "System reset", "Restart centrali"),
    (306, NONE, False, "Panel programming changed", "Zmiana programu centrali"),
    (307, NONE, True, "Self-test failure", "Błąd autotestu"),
    (308, NONE, True, "System shutdown", "Wyłączenie systemu"),
    (309, NONE, True, "Battery test failure", "Błąd testu akumulatora"),
    (310, INPUT, True, "Ground fault", "Zwarcie do masy"),
    (311, NONE, True, "Battery missing/dead", "Brak akumulatora"),
    (312, NONE, True, "Power supply overcurrent", "Przeciążenie zasilacza"),
    (313, USER, False, "Engineer reset", "Reset serwisowy"),
    # Sounders and relays
    (320, NONE, True, "Sounder/relay", "Awaria sygnalizatora/przekaźnika"),
    (321, NONE, True, "Bell 1", "Awaria sygnalizatora 1"),
    (322, NONE, True, "Bell 2", "Awaria sygnalizatora 2"),
    (323, NONE, True, "Alarm relay", "Awaria przekaźnika alarmu"),
    (324, NONE, True, "Trouble relay", "Awaria przekaźnika awarii"),
    (325, NONE, True, "Reversing relay", "Awaria przekaźnika zwrotnego"),
    (326, NONE, True, "Notification appliance circuit 3", "Awaria obwodu sygnalizacji 3"),
    (327, NONE, True, "Notification appliance circuit 4", "Awaria obwodu sygnalizacji 4"),
    # System peripherals
    (330, NONE, True, "System peripheral trouble", "Awaria urządzenia peryferyjnego"),
    (331, NONE, True, "Polling loop open", "Przerwa pętli dozorowej"),
    (332, NONE, True, "Polling loop short", "Zwarcie pętli dozorowej"),
    (333, MODULE, True, "Expansion module failure", "Awaria modułu rozszerzeń"),
    (334, NONE, True, "Repeater failure", "Awaria retransmitera"),
    (335, NONE, True, "Local printer out of paper", "Brak papieru w drukarce"),
    (336, NONE, True, "Local printer failure", "Awaria drukarki"),
    (337, MODULE, True, "Expansion module DC loss", "Moduł rozszerzeń - brak zasilania DC"),
    (338, MODULE, True, "Expansion module low battery", "Moduł rozszerzeń - niski stan akumulatora"),
    (339, MODULE, False, "Expansion module reset", "Restart modułu rozszerzeń"),
    (341, MODULE, True, "Expansion module tamper", "Sabotaż modułu rozszerzeń"),
    (342, MODULE, True, "Expansion module AC loss", "Moduł rozszerzeń - awaria zasilania AC"),
    (343, MODULE, True, "Expansion module self-test failure", "Moduł rozszerzeń - błąd autotestu"),
    (344, NONE, True, "RF receiver jam detected", "Zagłuszanie odbiornika radiowego"),
    # Communication troubles
    (350, NONE, True, "Communication trouble", "Problem z monitorowaniem"),
    (351, NONE, True, "Telephone line 1 fault", "Awaria linii telefonicznej 1"),
    (352, NONE, True, "Telephone line 2 fault", "Awaria linii telefonicznej 2"),
    (353, NONE, True, "Long range radio transmitter fault", "Awaria nadajnika radiowego"),
    (354, NONE, True, "Failure to communicate event", "Nieudane przesłanie zdarzenia"),
    (355, NONE, True, "Loss of radio supervision", "Utrata nadzoru radiowego"),
    (356, NONE, True, "Loss of central polling", "Brak odpytywania ze stacji"),
    (357, NONE, True, "Long range radio VSWR problem", "Problem z anteną nadajnika radiowego"),
    # Protection loop troubles
    (370, INPUT, True, "Protection loop", "Awaria linii dozorowej"),
    (371, INPUT, True, "Protection loop open", "Przerwa linii dozorowej"),
    (372, INPUT, True, "Protection loop short", "Zwarcie linii dozorowej"),
    (373, INPUT, True, "Fire trouble", "Awaria linii pożarowej"),
    (374, INPUT, True, "Exit error alarm", "Alarm - błąd wyjścia"),
    (375, INPUT, True, "Panic zone trouble", "Awaria linii napadowej"),
    (376, INPUT, True, "Hold-up zone trouble", "Awaria linii napadu"),
    (377, INPUT, True, "Swinger trouble", "Awaria - linia wyłączona po alarmach"),
    (378, INPUT, True, "Cross-zone trouble", "Awaria linii skrośnej"),
    # Sensor troubles
    (380, INPUT, True, "Sensor trouble", "Awaria czujki"),
    (381, INPUT, True, "Loss of supervision - RF", "Utrata nadzoru czujki radiowej"),
    (382, INPUT, True, "Loss of supervision - RPM", "Utrata nadzoru czujki magistralowej"),
    (383, INPUT, True, "Sensor tamper", "Sabotaż czujki"),
    (384, INPUT, True, "RF low battery", "Niski stan baterii czujki radiowej"),
    (385, INPUT, True, "Smoke detector high sensitivity", "Czujka dymu - za wysoka czułość"),
    (386, INPUT, True, "Smoke detector low sensitivity", "Czujka dymu - za niska czułość"),
    (387, INPUT, True, "Intrusion detector high sensitivity", "Czujka ruchu - za wysoka czułość"),
    (388, INPUT, True, "Intrusion detector low sensitivity", "Czujka ruchu - za niska czułość"),
    (389, INPUT, True, "Sensor self-test failure", "Błąd autotestu czujki"),
    (391, INPUT, True, "Sensor watch trouble", "Awaria nadzoru aktywności czujki"),
    (392, INPUT, True, "Drift compensation error", "Błąd kompensacji dryftu"),
    (393, INPUT, True, "Maintenance alert", "Czujka wymaga przeglądu"),
    # Opening and closing (the restore of an opening is a closing)
    (400, USER, True, "Open/close", "Wyłączenie/załączenie czuwania"),
    (401, USER, True, "Open by user", "Wyłączenie czuwania przez użytkownika"),
    (402, USER, True, "Group open", "Wyłączenie czuwania grupy"),
    (403, PARTITION, True, "Automatic open", "Automatyczne wyłączenie czuwania"),
    (404, USER, True, "Late to open", "Spóźnione wyłączenie czuwania"),
    (405, USER, True, "Deferred open", "Odroczone wyłączenie czuwania"),
    (406, USER, False, "Cancel", "Skasowanie alarmu"),
    (407, USER, True, "Remote disarm", "Zdalne wyłączenie czuwania"),
    (408, PARTITION, True, "Quick disarm", "Szybkie wyłączenie czuwania"),
    (409, INPUT, True, "Keyswitch disarm", "Wyłączenie czuwania stacyjką"),
    # Remote access
    (411, NONE, False, "Callback request made", "Wykonanie oddzwonienia"),
    (412, NONE, False, "Successful download/access", "Pomyślny downloading"),
    (413, NONE, False, "Unsuccessful access", "Nieudany downloading"),
    (414, NONE, False, "System shutdown command received", "Polecenie wyłączenia systemu"),
    (415, NONE, False, "Dialer shutdown command received", "Polecenie wyłączenia dialera"),
    (416, NONE, False, "Successful upload", "Pomyślny odczyt danych"),
    # Access control
    (421, USER, False, "Access denied", "Odmowa dostępu"),
    (422, USER, False, "Access report by user", "Dostęp użytkownika"),
    (423, INPUT, True, "Forced access", "Wymuszone otwarcie drzwi"),
    (424, USER, False, "Egress denied", "Odmowa wyjścia"),
    (425, USER, False, "Egress granted", "Wyjście przyznane"),
    (426, INPUT, True, "Access door propped open", "Drzwi pozostawione otwarte"),
    (427, INPUT, True, "Access door status monitor trouble", "Awaria czujnika stanu drzwi"),
    (428, INPUT, True, "Access request to exit trouble", "Awaria przycisku wyjścia"),
    (429, USER, False, "Access program mode entry", "Start programowania kontroli dostępu"),
    (430, USER, False, "Access program mode exit", "Koniec programowania kontroli dostępu"),
    (431, USER, False, "Access threat level change", "Zmiana poziomu zagrożenia"),
    (432, MODULE, True, "Access relay/trigger failure", "Awaria przekaźnika kontroli dostępu"),
    (433, INPUT, True, "Access request to exit shunt", "Pominięcie przycisku wyjścia"),
    (434, INPUT, True, "Access door status monitor shunt", "Pominięcie czujnika stanu drzwi"),
    # Arming modes and exceptions
    (441, USER, True, "Disarmed from stay", "Wyłączenie czuwania nocnego"),
    (442, INPUT, True, "Keyswitch disarmed from stay", "Wyłączenie czuwania nocnego stacyjką"),
    (450, USER, True, "Exception open", "Nietypowe wyłączenie czuwania"),
    (451, USER, True, "Early open", "Przedwczesne wyłączenie czuwania"),
    (452, USER, True, "Late open", "Spóźnione wyłączenie czuwania"),
    (453, PARTITION, False, "Failed to open", "Brak wyłączenia czuwania"),
    (454, PARTITION, False, "Failed to close", "Brak załączenia czuwania"),
    (455, PARTITION, False, "Auto-arm failed", "Nieudane automatyczne załączenie czuwania"),
    (456, USER, False, "Partial arm", "Częściowe załączenie czuwania"),
    (457, USER, False, "Exit error", "Błąd wyjścia"),
    (458, USER, False, "User on premises", "Użytkownik w obiekcie"),
    (459, USER, False, "Recent close", "Alarm tuż po załączeniu czuwania"),
    (461, PARTITION, False, "Wrong code entry", "Wprowadzenie błędnego hasła"),
    (462, USER, False, "Legal code entry", "Poprawne hasło"),
    (463, USER, False, "Re-arm after alarm", "Ponowne załączenie czuwania po alarmie"),
    (464, PARTITION, False, "Auto-arm time extended", "Przedłużenie czasu do załączenia czuwania"),
    (465, USER, False, "Panic alarm reset", "Skasowanie alarmu napadowego"),
    (466, USER, True, "Service on premises", "Serwis w obiekcie"),
    # Bypasses and disables
    (501, MODULE, True, "Access reader disable", "Wyłączenie czytnika"),
    (520, NONE, True, "Sounder/relay disable", "Wyłączenie sygnalizatora/przekaźnika"),
    (521, NONE, True, "Bell 1 disable", "Wyłączenie sygnalizatora 1"),
    (522, NONE, True, "Bell 2 disable", "Wyłączenie sygnalizatora 2"),
    (523, NONE, True, "Alarm relay disable", "Wyłączenie przekaźnika alarmu"),
    (524, NONE, True, "Trouble relay disable", "Wyłączenie przekaźnika awarii"),
    (525, NONE, True, "Reversing relay disable", "Wyłączenie przekaźnika zwrotnego"),
    (526, NONE, True, "Notification appliance circuit 3 disable", "Wyłączenie obwodu sygnalizacji 3"),
    (527, NONE, True, "Notification appliance circuit 4 disable", "Wyłączenie obwodu sygnalizacji 4"),
    (531, MODULE, False, "Module added", "Dodanie modułu"),
    (532, MODULE, False, "Module removed", "Usunięcie modułu"),
    (551, NONE, True, "Dialer disabled", "Wyłączenie dialera"),
    (552, NONE, True, "Radio transmitter disabled", "Wyłączenie nadajnika radiowego"),
    (553, NONE, True, "Remote upload/download disabled", "Blokada zdalnego programowania"),
    (570, INPUT, True, "Zone bypass", "Zablokowanie linii"),
    (571, INPUT, True, "Fire bypass", "Zablokowanie linii pożarowej"),
    (572, INPUT, True, "24 hour zone bypass", "Zablokowanie linii 24h"),
    (573, INPUT, True, "Burglar bypass", "Zablokowanie linii włamaniowej"),
    (574, PARTITION, True, "Group bypass", "Zablokowanie grupy linii"),
    (575, INPUT, True, "Swinger bypass", "Linia zablokowana po alarmach"),
    (576, INPUT, True, "Access zone shunt", "Pominięcie linii kontroli dostępu"),
    (577, INPUT, True, "Access point bypass", "Zablokowanie przejścia"),
    # Tests and other events
    (601, USER, False, "Manual trigger test report", "Ręczna transmisja testowa"),
    (602, NONE, False, "Periodic test report", "Transmisja testowa"),
    (603, NONE, False, "Periodic RF transmission", "Okresowa transmisja radiowa"),
    (604, USER, False, "Fire test", "Test pożarowy"),
    (605, NONE, False, "Status report to follow", "Raport stanu"),
    (606, NONE, False, "Listen-in to follow", "Odsłuch"),
    (607, USER, True, "Walk test mode", "Test czujek"),
    (608, NONE, False, "Periodic test - system trouble present", "Transmisja testowa - awaria w systemie"),
    (609, NONE, True, "Video transmitter active", "Nadajnik wideo aktywny"),
    (611, INPUT, False, "Point tested OK", "Czujka sprawdzona"),
    (612, INPUT, False, "Point not tested", "Czujka nie sprawdzona"),
    (613, INPUT, False, "Intrusion zone walk tested", "Test linii włamaniowej"),
    (614, INPUT, False, "Fire zone walk tested", "Test linii pożarowej"),
    (615, INPUT, False, "Panic zone walk tested", "Test linii napadowej"),
    (616, NONE, False, "Service request", "Wezwanie serwisu"),
    (621, NONE, False, "Event log reset", "Skasowanie pamięci zdarzeń"),
    (622, NONE, False, "Event log 50% full", "Pamięć zdarzeń zapełniona w 50%"),
    (623, NONE, False, "Event log 90% full", "Pamięć zdarzeń zapełniona w 90%"),
    (624, NONE, False, "Event log overflow", "Przepełnienie pamięci zdarzeń"),
    (625, USER_ONLY, False, "Time/date reset", "Programowanie zegara"),
    (626, NONE, False, "Time/date inaccurate", "Niedokładny zegar"),
    (627, USER_ONLY, False, "Program mode entry", "Start trybu serwisowego"),
    (628, USER_ONLY, False, "Program mode exit", "Koniec trybu serwisowego"),
    (629, NONE, False, "32 hour event log marker", "Znacznik 32-godzinny pamięci zdarzeń"),
    (630, NONE, False, "Schedule change", "Zmiana harmonogramu"),
    (631, NONE, False, "Exception schedule change", "Zmiana harmonogramu wyjątków"),
    (632, NONE, False, "Access schedule change", "Zmiana harmonogramu dostępu"),
    (641, INPUT, True, "Senior watch trouble", "Brak aktywności osoby nadzorowanej"),
    (642, USER, False, "Latch-key supervision", "Powrót dziecka do domu"),
    (654, INPUT, True, "System inactivity", "Brak aktywności w systemie"),
]

# Restore lines whose words are not "... - restore" / "... - koniec".
RESTORES = {
    400: ("Close", "Załączenie czuwania"),
    401: ("Close by user", "Załączenie czuwania przez użytkownika"),
    402: ("Group close", "Załączenie czuwania grupy"),
    403: ("Automatic close", "Automatyczne załączenie czuwania"),
    404: ("Late to close", "Spóźnione załączenie czuwania"),
    405: ("Deferred close", "Odroczone załączenie czuwania"),
    407: ("Remote arm", "Zdalne załączenie czuwania"),
    408: ("Quick arm", "Szybkie załączenie czuwania"),
    409: ("Keyswitch arm", "Załączenie czuwania stacyjką"),
    441: ("Armed stay", "Załączenie czuwania nocnego"),
    442: ("Keyswitch armed stay", "Załączenie czuwania nocnego stacyjką"),
    450: ("Exception close", "Nietypowe załączenie czuwania"),
    451: ("Early close", "Przedwczesne załączenie czuwania"),
    452: ("Late close", "Spóźnione załączenie czuwania"),
    466: ("Service off premises", "Serwis opuścił obiekt"),
    570: ("Zone unbypass", "Odblokowanie linii"),
}

HEADERS = {
    "eng": "; Contact ID event codes: qualifier,code,unused,kind,description",
    "PL": "; Kody zdarzeń Contact ID: kwalifikator,kod,nieużywane,rodzaj,opis",
}

# Unicode -> Mazovia for the Polish letters; everything else must be ASCII.
MAZOVIA = {
    "ą": 0x86, "ć": 0x8D, "Ą": 0x8F, "Ę": 0x90, "ę": 0x91, "ł": 0x92,
    "Ć": 0x95, "Ś": 0x98, "Ł": 0x9C, "ś": 0x9E, "Ź": 0xA0, "Ż": 0xA1,
    "ó": 0xA2, "Ó": 0xA3, "ń": 0xA4, "Ń": 0xA5, "ź": 0xA6, "ż": 0xA7,
}


def encode_mazovia(text):
    out = bytearray()
    for ch in text:
        if ch in MAZOVIA:
            out.append(MAZOVIA[ch])
        elif ord(ch) < 0x80:
            out.append(ord(ch))
        else:
            raise ValueError(f"no Mazovia byte for {ch!r} in {text!r}")
    return bytes(out)


def encode_ascii(text):
    return text.encode("ascii")


def lines(polish):
    yield HEADERS["PL" if polish else "eng"]
    for code, kind, restorable, english, pl in CODES:
        text = pl if polish else english
        yield f"1,{code:03d},0,{kind},{text}"
        if restorable:
            words = RESTORES.get(code)
            if words:
                restore = words[1] if polish else words[0]
            else:
                restore = f"{pl} - koniec" if polish else f"{english} - restore"
            yield f"3,{code:03d},0,{kind},{restore}"


def write(path, polish):
    encode = encode_mazovia if polish else encode_ascii
    data = b"".join(encode(line) + b"\r\n" for line in lines(polish))
    path.write_bytes(data)


if __name__ == "__main__":
    here = pathlib.Path(__file__).resolve().parent
    write(here / "cid.PL", polish=True)
    write(here / "cid.eng", polish=False)
