; Kody zdarze§ Contact ID: kwalifikator,kod,nieußywane,rodzaj,opis
1,100,0,1,Alarm medyczny
3,100,0,1,Alarm medyczny - koniec
1,101,0,1,Wezwanie pomocy osobistej
3,101,0,1,Wezwanie pomocy osobistej - koniec
1,102,0,1,Brak zgíoszenia kontrolnego
3,102,0,1,Brak zgíoszenia kontrolnego - koniec
1,110,0,1,Poßar
3,110,0,1,Poßar - koniec
1,111,0,1,Dym
3,111,0,1,Dym - koniec
1,112,0,1,Spalanie
3,112,0,1,Spalanie - koniec
1,113,0,1,Przepíyw wody
3,113,0,1,Przepíyw wody - koniec
1,114,0,1,Temperatura
3,114,0,1,Temperatura - koniec
1,115,0,1,Rëczny ostrzegacz poßarowy
3,115,0,1,Rëczny ostrzegacz poßarowy - koniec
1,116,0,1,Czujka kanaíowa
3,116,0,1,Czujka kanaíowa - koniec
1,117,0,1,Píomie§
3,117,0,1,Píomie§ - koniec
1,118,0,1,Stan przedalarmowy
3,118,0,1,Stan przedalarmowy - koniec
1,120,0,1,Napad
3,120,0,1,Napad - koniec
1,121,0,3,Przymus
3,121,0,3,Przymus - koniec
1,122,0,1,Napad cichy
3,122,0,1,Napad cichy - koniec
1,123,0,1,Napad gíoûny
3,123,0,1,Napad gíoûny - koniec
1,124,0,3,Przymus - dostëp przyznany
3,124,0,3,Przymus - dostëp przyznany - koniec
1,125,0,3,Przymus - wyjûcie przyznane
3,125,0,3,Przymus - wyjûcie przyznane - koniec
1,130,0,1,Wíamanie
3,130,0,1,Wíamanie - koniec
1,131,0,1,Wíamanie - obw¢d zewnëtrzny
3,131,0,1,Wíamanie - obw¢d zewnëtrzny - koniec
1,132,0,1,Wíamanie - linia wewnëtrzna
3,132,0,1,Wíamanie - linia wewnëtrzna - koniec
1,133,0,1,Linia 24h (sejf)
3,133,0,1,Linia 24h (sejf) - koniec
1,134,0,1,Wíamanie - linia wejûcie/wyjûcie
3,134,0,1,Wíamanie - linia wejûcie/wyjûcie - koniec
1,135,0,1,Linia dzie§/noc
3,135,0,1,Linia dzie§/noc - koniec
1,136,0,1,Wíamanie - linia zewnëtrzna
3,136,0,1,Wíamanie - linia zewnëtrzna - koniec
1,137,0,1,Sabotaß
3,137,0,1,Sabotaß - koniec
1,138,0,1,Stan przedalarmowy
3,138,0,1,Stan przedalarmowy - koniec
1,139,0,1,Potwierdzenie wíamania
3,139,0,1,Potwierdzenie wíamania - koniec
1,140,0,1,Alarm og¢lny
3,140,0,1,Alarm og¢lny - koniec
1,141,0,1,Przerwa pëtli dozorowej
3,141,0,1,Przerwa pëtli dozorowej - koniec
1,142,0,1,Zwarcie pëtli dozorowej
3,142,0,1,Zwarcie pëtli dozorowej - koniec
1,143,0,4,Awaria moduíu rozszerze§
3,143,0,4,Awaria moduíu rozszerze§ - koniec
1,144,0,1,Sabotaß czujki
3,144,0,1,Sabotaß czujki - koniec
1,145,0,4,Sabotaß moduíu rozszerze§
3,145,0,4,Sabotaß moduíu rozszerze§ - koniec
1,146,0,1,Wíamanie ciche
3,146,0,1,Wíamanie ciche - koniec
1,147,0,1,Utrata nadzoru czujki
3,147,0,1,Utrata nadzoru czujki - koniec
1,150,0,1,Linia 24h techniczna
3,150,0,1,Linia 24h techniczna - koniec
1,151,0,1,Wykrycie gazu
3,151,0,1,Wykrycie gazu - koniec
1,152,0,1,Awaria chíodzenia
3,152,0,1,Awaria chíodzenia - koniec
1,153,0,1,Utrata ogrzewania
3,153,0,1,Utrata ogrzewania - koniec
1,154,0,1,Wyciek wody
3,154,0,1,Wyciek wody - koniec
1,155,0,1,Przerwanie folii
3,155,0,1,Przerwanie folii - koniec
1,156,0,1,Awaria dzienna
3,156,0,1,Awaria dzienna - koniec
1,157,0,1,Niski poziom gazu w butli
3,157,0,1,Niski poziom gazu w butli - koniec
1,158,0,1,Wysoka temperatura
3,158,0,1,Wysoka temperatura - koniec
1,159,0,1,Niska temperatura
3,159,0,1,Niska temperatura - koniec
1,161,0,1,Brak przepíywu powietrza
3,161,0,1,Brak przepíywu powietrza - koniec
1,162,0,1,Wykrycie tlenku wëgla
3,162,0,1,Wykrycie tlenku wëgla - koniec
1,163,0,1,Poziom w zbiorniku
3,163,0,1,Poziom w zbiorniku - koniec
1,200,0,1,Nadz¢r poßarowy
3,200,0,1,Nadz¢r poßarowy - koniec
1,201,0,1,Niskie ciûnienie wody
3,201,0,1,Niskie ciûnienie wody - koniec
1,202,0,1,Niski poziom CO2
3,202,0,1,Niski poziom CO2 - koniec
1,203,0,1,Czujnik zaworu
3,203,0,1,Czujnik zaworu - koniec
1,204,0,1,Niski poziom wody
3,204,0,1,Niski poziom wody - koniec
1,205,0,1,WíÜczenie pompy
3,205,0,1,WíÜczenie pompy - koniec
1,206,0,1,Awaria pompy
3,206,0,1,Awaria pompy - koniec
1,300,0,5,Awaria systemu
3,300,0,5,Awaria systemu - koniec
1,301,0,5,Awaria zasilania AC
3,301,0,5,Awaria zasilania AC - koniec
1,302,0,5,Niski stan akumulatora
3,302,0,5,Niski stan akumulatora - koniec
1,303,0,5,BíÜd sumy kontrolnej RAM
3,303,0,5,BíÜd sumy kontrolnej RAM - koniec
1,304,0,5,BíÜd sumy kontrolnej ROM
3,304,0,5,BíÜd sumy kontrolnej ROM - koniec
1,305,0,5,Restart centrali
1,306,0,5,Zmiana programu centrali
1,307,0,5,BíÜd autotestu
3,307,0,5,BíÜd autotestu - koniec
1,308,0,5,WyíÜczenie systemu
3,308,0,5,WyíÜczenie systemu - koniec
1,309,0,5,BíÜd testu akumulatora
3,309,0,5,BíÜd testu akumulatora - koniec
1,310,0,1,Zwarcie do masy
3,310,0,1,Zwarcie do masy - koniec
1,311,0,5,Brak akumulatora
3,311,0,5,Brak akumulatora - koniec
1,312,0,5,PrzeciÜßenie zasilacza
3,312,0,5,PrzeciÜßenie zasilacza - koniec
1,313,0,3,Reset serwisowy
1,320,0,5,Awaria sygnalizatora/przeka¶nika
3,320,0,5,Awaria sygnalizatora/przeka¶nika - koniec
1,321,0,5,Awaria sygnalizatora 1
3,321,0,5,Awaria sygnalizatora 1 - koniec
1,322,0,5,Awaria sygnalizatora 2
3,322,0,5,Awaria sygnalizatora 2 - koniec
1,323,0,5,Awaria przeka¶nika alarmu
3,323,0,5,Awaria przeka¶nika alarmu - koniec
1,324,0,5,Awaria przeka¶nika awarii
3,324,0,5,Awaria przeka¶nika awarii - koniec
1,325,0,5,Awaria przeka¶nika zwrotnego
3,325,0,5,Awaria przeka¶nika zwrotnego - koniec
1,326,0,5,Awaria obwodu sygnalizacji 3
3,326,0,5,Awaria obwodu sygnalizacji 3 - koniec
1,327,0,5,Awaria obwodu sygnalizacji 4
3,327,0,5,Awaria obwodu sygnalizacji 4 - koniec
1,330,0,5,Awaria urzÜdzenia peryferyjnego
3,330,0,5,Awaria urzÜdzenia peryferyjnego - koniec
1,331,0,5,Przerwa pëtli dozorowej
3,331,0,5,Przerwa pëtli dozorowej - koniec
1,332,0,5,Zwarcie pëtli dozorowej
3,332,0,5,Zwarcie pëtli dozorowej - koniec
1,333,0,4,Awaria moduíu rozszerze§
3,333,0,4,Awaria moduíu rozszerze§ - koniec
1,334,0,5,Awaria retransmitera
3,334,0,5,Awaria retransmitera - koniec
1,335,0,5,Brak papieru w drukarce
3,335,0,5,Brak papieru w drukarce - koniec
1,336,0,5,Awaria drukarki
3,336,0,5,Awaria drukarki - koniec
1,337,0,4,Moduí rozszerze§ - brak zasilania DC
3,337,0,4,Moduí rozszerze§ - brak zasilania DC - koniec
1,338,0,4,Moduí rozszerze§ - niski stan akumulatora
3,338,0,4,Moduí rozszerze§ - niski stan akumulatora - koniec
1,339,0,4,Restart moduíu rozszerze§
1,341,0,4,Sabotaß moduíu rozszerze§
3,341,0,4,Sabotaß moduíu rozszerze§ - koniec
1,342,0,4,Moduí rozszerze§ - awaria zasilania AC
3,342,0,4,Moduí rozszerze§ - awaria zasilania AC - koniec
1,343,0,4,Moduí rozszerze§ - bíÜd autotestu
3,343,0,4,Moduí rozszerze§ - bíÜd autotestu - koniec
1,344,0,5,Zagíuszanie odbiornika radiowego
3,344,0,5,Zagíuszanie odbiornika radiowego - koniec
1,350,0,5,Problem z monitorowaniem
3,350,0,5,Problem z monitorowaniem - koniec
1,351,0,5,Awaria linii telefonicznej 1
3,351,0,5,Awaria linii telefonicznej 1 - koniec
1,352,0,5,Awaria linii telefonicznej 2
3,352,0,5,Awaria linii telefonicznej 2 - koniec
1,353,0,5,Awaria nadajnika radiowego
3,353,0,5,Awaria nadajnika radiowego - koniec
1,354,0,5,Nieudane przesíanie zdarzenia
3,354,0,5,Nieudane przesíanie zdarzenia - koniec
1,355,0,5,Utrata nadzoru radiowego
3,355,0,5,Utrata nadzoru radiowego - koniec
1,356,0,5,Brak odpytywania ze stacji
3,356,0,5,Brak odpytywania ze stacji - koniec
1,357,0,5,Problem z antenÜ nadajnika radiowego
3,357,0,5,Problem z antenÜ nadajnika radiowego - koniec
1,370,0,1,Awaria linii dozorowej
3,370,0,1,Awaria linii dozorowej - koniec
1,371,0,1,Przerwa linii dozorowej
3,371,0,1,Przerwa linii dozorowej - koniec
1,372,0,1,Zwarcie linii dozorowej
3,372,0,1,Zwarcie linii dozorowej - koniec
1,373,0,1,Awaria linii poßarowej
3,373,0,1,Awaria linii poßarowej - koniec
1,374,0,1,Alarm - bíÜd wyjûcia
3,374,0,1,Alarm - bíÜd wyjûcia - koniec
1,375,0,1,Awaria linii napadowej
3,375,0,1,Awaria linii napadowej - koniec
1,376,0,1,Awaria linii napadu
3,376,0,1,Awaria linii napadu - koniec
1,377,0,1,Awaria - linia wyíÜczona po alarmach
3,377,0,1,Awaria - linia wyíÜczona po alarmach - koniec
1,378,0,1,Awaria linii skroûnej
3,378,0,1,Awaria linii skroûnej - koniec
1,380,0,1,Awaria czujki
3,380,0,1,Awaria czujki - koniec
1,381,0,1,Utrata nadzoru czujki radiowej
3,381,0,1,Utrata nadzoru czujki radiowej - koniec
1,382,0,1,Utrata nadzoru czujki magistralowej
3,382,0,1,Utrata nadzoru czujki magistralowej - koniec
1,383,0,1,Sabotaß czujki
3,383,0,1,Sabotaß czujki - koniec
1,384,0,1,Niski stan baterii czujki radiowej
3,384,0,1,Niski stan baterii czujki radiowej - koniec
1,385,0,1,Czujka dymu - za wysoka czuíoûç
3,385,0,1,Czujka dymu - za wysoka czuíoûç - koniec
1,386,0,1,Czujka dymu - za niska czuíoûç
3,386,0,1,Czujka dymu - za niska czuíoûç - koniec
1,387,0,1,Czujka ruchu - za wysoka czuíoûç
3,387,0,1,Czujka ruchu - za wysoka czuíoûç - koniec
1,388,0,1,Czujka ruchu - za niska czuíoûç
3,388,0,1,Czujka ruchu - za niska czuíoûç - koniec
1,389,0,1,BíÜd autotestu czujki
3,389,0,1,BíÜd autotestu czujki - koniec
1,391,0,1,Awaria nadzoru aktywnoûci czujki
3,391,0,1,Awaria nadzoru aktywnoûci czujki - koniec
1,392,0,1,BíÜd kompensacji dryftu
3,392,0,1,BíÜd kompensacji dryftu - koniec
1,393,0,1,Czujka wymaga przeglÜdu
3,393,0,1,Czujka wymaga przeglÜdu - koniec
1,400,0,3,WyíÜczenie/zaíÜczenie czuwania
3,400,0,3,ZaíÜczenie czuwania
1,401,0,3,WyíÜczenie czuwania przez ußytkownika
3,401,0,3,ZaíÜczenie czuwania przez ußytkownika
1,402,0,3,WyíÜczenie czuwania grupy
3,402,0,3,ZaíÜczenie czuwania grupy
1,403,0,0,Automatyczne wyíÜczenie czuwania
3,403,0,0,Automatyczne zaíÜczenie czuwania
1,404,0,3,Sp¢¶nione wyíÜczenie czuwania
3,404,0,3,Sp¢¶nione zaíÜczenie czuwania
1,405,0,3,Odroczone wyíÜczenie czuwania
3,405,0,3,Odroczone zaíÜczenie czuwania
1,406,0,3,Skasowanie alarmu
1,407,0,3,Zdalne wyíÜczenie czuwania
3,407,0,3,Zdalne zaíÜczenie czuwania
1,408,0,0,Szybkie wyíÜczenie czuwania
3,408,0,0,Szybkie zaíÜczenie czuwania
1,409,0,1,WyíÜczenie czuwania stacyjkÜ
3,409,0,1,ZaíÜczenie czuwania stacyjkÜ
1,411,0,5,Wykonanie oddzwonienia
1,412,0,5,Pomyûlny downloading
1,413,0,5,Nieudany downloading
1,414,0,5,Polecenie wyíÜczenia systemu
1,415,0,5,Polecenie wyíÜczenia dialera
1,416,0,5,Pomyûlny odczyt danych
1,421,0,3,Odmowa dostëpu
1,422,0,3,Dostëp ußytkownika
1,423,0,1,Wymuszone otwarcie drzwi
3,423,0,1,Wymuszone otwarcie drzwi - koniec
1,424,0,3,Odmowa wyjûcia
1,425,0,3,Wyjûcie przyznane
1,426,0,1,Drzwi pozostawione otwarte
3,426,0,1,Drzwi pozostawione otwarte - koniec
1,427,0,1,Awaria czujnika stanu drzwi
3,427,0,1,Awaria czujnika stanu drzwi - koniec
1,428,0,1,Awaria przycisku wyjûcia
3,428,0,1,Awaria przycisku wyjûcia - koniec
1,429,0,3,Start programowania kontroli dostëpu
1,430,0,3,Koniec programowania kontroli dostëpu
1,431,0,3,Zmiana poziomu zagroßenia
1,432,0,4,Awaria przeka¶nika kontroli dostëpu
3,432,0,4,Awaria przeka¶nika kontroli dostëpu - koniec
1,433,0,1,Pominiëcie przycisku wyjûcia
3,433,0,1,Pominiëcie przycisku wyjûcia - koniec
1,434,0,1,Pominiëcie czujnika stanu drzwi
3,434,0,1,Pominiëcie czujnika stanu drzwi - koniec
1,441,0,3,WyíÜczenie czuwania nocnego
3,441,0,3,ZaíÜczenie czuwania nocnego
1,442,0,1,WyíÜczenie czuwania nocnego stacyjkÜ
3,442,0,1,ZaíÜczenie czuwania nocnego stacyjkÜ
1,450,0,3,Nietypowe wyíÜczenie czuwania
3,450,0,3,Nietypowe zaíÜczenie czuwania
1,451,0,3,Przedwczesne wyíÜczenie czuwania
3,451,0,3,Przedwczesne zaíÜczenie czuwania
1,452,0,3,Sp¢¶nione wyíÜczenie czuwania
3,452,0,3,Sp¢¶nione zaíÜczenie czuwania
1,453,0,0,Brak wyíÜczenia czuwania
1,454,0,0,Brak zaíÜczenia czuwania
1,455,0,0,Nieudane automatyczne zaíÜczenie czuwania
1,456,0,3,Czëûciowe zaíÜczenie czuwania
1,457,0,3,BíÜd wyjûcia
1,458,0,3,Ußytkownik w obiekcie
1,459,0,3,Alarm tuß po zaíÜczeniu czuwania
1,461,0,0,Wprowadzenie bíëdnego hasía
1,462,0,3,Poprawne hasío
1,463,0,3,Ponowne zaíÜczenie czuwania po alarmie
1,464,0,0,Przedíußenie czasu do zaíÜczenia czuwania
1,465,0,3,Skasowanie alarmu napadowego
1,466,0,3,Serwis w obiekcie
3,466,0,3,Serwis opuûcií obiekt
1,501,0,4,WyíÜczenie czytnika
3,501,0,4,WyíÜczenie czytnika - koniec
1,520,0,5,WyíÜczenie sygnalizatora/przeka¶nika
3,520,0,5,WyíÜczenie sygnalizatora/przeka¶nika - koniec
1,521,0,5,WyíÜczenie sygnalizatora 1
3,521,0,5,WyíÜczenie sygnalizatora 1 - koniec
1,522,0,5,WyíÜczenie sygnalizatora 2
3,522,0,5,WyíÜczenie sygnalizatora 2 - koniec
1,523,0,5,WyíÜczenie przeka¶nika alarmu
3,523,0,5,WyíÜczenie przeka¶nika alarmu - koniec
1,524,0,5,WyíÜczenie przeka¶nika awarii
3,524,0,5,WyíÜczenie przeka¶nika awarii - koniec
1,525,0,5,WyíÜczenie przeka¶nika zwrotnego
3,525,0,5,WyíÜczenie przeka¶nika zwrotnego - koniec
1,526,0,5,WyíÜczenie obwodu sygnalizacji 3
3,526,0,5,WyíÜczenie obwodu sygnalizacji 3 - koniec
1,527,0,5,WyíÜczenie obwodu sygnalizacji 4
3,527,0,5,WyíÜczenie obwodu sygnalizacji 4 - koniec
1,531,0,4,Dodanie moduíu
1,532,0,4,Usuniëcie moduíu
1,551,0,5,WyíÜczenie dialera
3,551,0,5,WyíÜczenie dialera - koniec
1,552,0,5,WyíÜczenie nadajnika radiowego
3,552,0,5,WyíÜczenie nadajnika radiowego - koniec
1,553,0,5,Blokada zdalnego programowania
3,553,0,5,Blokada zdalnego programowania - koniec
1,570,0,1,Zablokowanie linii
3,570,0,1,Odblokowanie linii
1,571,0,1,Zablokowanie linii poßarowej
3,571,0,1,Zablokowanie linii poßarowej - koniec
1,572,0,1,Zablokowanie linii 24h
3,572,0,1,Zablokowanie linii 24h - koniec
1,573,0,1,Zablokowanie linii wíamaniowej
3,573,0,1,Zablokowanie linii wíamaniowej - koniec
1,574,0,0,Zablokowanie grupy linii
3,574,0,0,Zablokowanie grupy linii - koniec
1,575,0,1,Linia zablokowana po alarmach
3,575,0,1,Linia zablokowana po alarmach - koniec
1,576,0,1,Pominiëcie linii kontroli dostëpu
3,576,0,1,Pominiëcie linii kontroli dostëpu - koniec
1,577,0,1,Zablokowanie przejûcia
3,577,0,1,Zablokowanie przejûcia - koniec
1,601,0,3,Rëczna transmisja testowa
1,602,0,5,Transmisja testowa
1,603,0,5,Okresowa transmisja radiowa
1,604,0,3,Test poßarowy
1,605,0,5,Raport stanu
1,606,0,5,Odsíuch
1,607,0,3,Test czujek
3,607,0,3,Test czujek - koniec
1,608,0,5,Transmisja testowa - awaria w systemie
1,609,0,5,Nadajnik wideo aktywny
3,609,0,5,Nadajnik wideo aktywny - koniec
1,611,0,1,Czujka sprawdzona
1,612,0,1,Czujka nie sprawdzona
1,613,0,1,Test linii wíamaniowej
1,614,0,1,Test linii poßarowej
1,615,0,1,Test linii napadowej
1,616,0,5,Wezwanie serwisu
1,621,0,5,Skasowanie pamiëci zdarze§
1,622,0,5,Pamiëç zdarze§ zapeíniona w 50%
1,623,0,5,Pamiëç zdarze§ zapeíniona w 90%
1,624,0,5,Przepeínienie pamiëci zdarze§
1,625,0,2,Programowanie zegara
1,626,0,5,Niedokíadny zegar
1,627,0,2,Start trybu serwisowego
1,628,0,2,Koniec trybu serwisowego
1,629,0,5,Znacznik 32-godzinny pamiëci zdarze§
1,630,0,5,Zmiana harmonogramu
1,631,0,5,Zmiana harmonogramu wyjÜtk¢w
1,632,0,5,Zmiana harmonogramu dostëpu
1,641,0,1,Brak aktywnoûci osoby nadzorowanej
3,641,0,1,Brak aktywnoûci osoby nadzorowanej - koniec
1,642,0,3,Powr¢t dziecka do domu
1,654,0,1,Brak aktywnoûci w systemie
3,654,0,1,Brak aktywnoûci w systemie - koniec
