<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CVelmoraDlg</name>
    <message>
        <source>in use</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>recording hours</source>
        <translation>Aufnahmestunden</translation>
    </message>
    <message>
        <source>%d</source>
        <translation>%d</translation>
    </message>
    <message>
        <source>Please, Select at least one camera!!!</source>
        <translation>Bitte wählen Sie mindestens eine Kamera aus.</translation>
    </message>
    <message>
        <source>Please, select calculation mode.</source>
        <translation>Bitte wählen Sie eine Berechnungsart.</translation>
    </message>
    <message>
        <source>Please, insert Hdd Size.</source>
        <translation>Bitte geben Sie die Festplattengröße ein.</translation>
    </message>
    <message>
        <source>Please, insert month or day.</source>
        <translation>Bitte geben Sie Monate oder Tage ein.</translation>
    </message>
    <message>
        <source>%.2f GBytes</source>
        <translation>%.2f GBytes</translation>
    </message>
    <message>
        <source>%d month(s)</source>
        <translation>%d Monat(e)</translation>
    </message>
    <message>
        <source>%d day(s)</source>
        <translation>%d Tag(e)</translation>
    </message>
    <message>
        <source>%.1f hour(s)</source>
        <translation>%.1f Stunde(n)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>%dH</source>
        <translation>%d Std.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is available.</source>
        <translation>Es ist keine Hilfe verfügbar.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
</context>
<context>
    <name>ProgramIdentity</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
</context>
<context>
    <name>RefusedInputTip</name>
    <message>
        <source>You can only type a number here.</source>
        <translation>Hier können Sie nur eine Zahl eingeben.</translation>
    </message>
    <message numerus="yes">
        <source>You can type at most %n digits here.</source>
        <translation>
            <numerusform>Hier können Sie höchstens %n Ziffer eingeben.</numerusform>
            <numerusform>Hier können Sie höchstens %n Ziffern eingeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You can type at most %n characters here.</source>
        <translation>
            <numerusform>Hier können Sie höchstens %n Zeichen eingeben.</numerusform>
            <numerusform>Hier können Sie höchstens %n Zeichen eingeben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Velmora 정보</source>
        <extracomment>IDD_ABOUTBOX: the window&apos;s title</extracomment>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>Velmora Version 1.0</source>
        <extracomment>IDD_ABOUTBOX: LTEXT text (119 dialog units wide)</extracomment>
        <translation>Velmora Version 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmora developers</source>
        <extracomment>IDD_ABOUTBOX: LTEXT text (119 dialog units wide)</extracomment>
        <translation>Copyright (C) 2026 Die Velmora-Entwickler</translation>
    </message>
    <message>
        <source>확인</source>
        <extracomment>IDD_ABOUTBOX: DEFPUSHBUTTON IDOK (50 dialog units wide)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velmora</source>
        <extracomment>IDD_MAIN_DIALOG: the window&apos;s title</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>NTSC</source>
        <extracomment>IDD_MAIN_DIALOG: CONTROL IDC_NTSC (33 dialog units wide)</extracomment>
        <translation>NTSC</translation>
    </message>
    <message>
        <source>PAL</source>
        <extracomment>IDD_MAIN_DIALOG: CONTROL IDC_PAL (28 dialog units wide)</extracomment>
        <translation>PAL</translation>
    </message>
    <message>
        <source>Rec Time Calculate</source>
        <extracomment>IDD_MAIN_DIALOG: CONTROL IDC_MODE_RECTIME (75 dialog units wide)</extracomment>
        <translation>Aufnahmedauer</translation>
    </message>
    <message>
        <source>Hdd Size Calculate</source>
        <extracomment>IDD_MAIN_DIALOG: CONTROL IDC_MODE_HDDSIZE (78 dialog units wide)</extracomment>
        <translation>Festplattengröße</translation>
    </message>
    <message>
        <source>Option</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (122 dialog units wide)</extracomment>
        <translation>Berechnungsart</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDD_MAIN_DIALOG: PUSHBUTTON IDOK (50 dialog units wide)</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (344 dialog units wide)</extracomment>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Camera</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (24 dialog units wide)</extracomment>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (20 dialog units wide)</extracomment>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Quality</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (22 dialog units wide)</extracomment>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Resolution</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Rec. time per day</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (56 dialog units wide)</extracomment>
        <translation>Std. pro Tag</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (8 dialog units wide)</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 4</translation>
    </message>
    <message>
        <source>Camera 5</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 5</translation>
    </message>
    <message>
        <source>Camera 6</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 6</translation>
    </message>
    <message>
        <source>Camera 7</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 7</translation>
    </message>
    <message>
        <source>Camera 8</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 8</translation>
    </message>
    <message>
        <source>Camera 9</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Kamera 9</translation>
    </message>
    <message>
        <source>Camera 10</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>Kamera 10</translation>
    </message>
    <message>
        <source>Camera 11</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>Kamera 11</translation>
    </message>
    <message>
        <source>Camera 12</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>Kamera 12</translation>
    </message>
    <message>
        <source>Camera 13</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>Kamera 13</translation>
    </message>
    <message>
        <source>Camera 14</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>Kamera 14</translation>
    </message>
    <message>
        <source>Camera 15</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>Kamera 15</translation>
    </message>
    <message>
        <source>Camera 16</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>Kamera 16</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (141 dialog units wide)
----------
IDD_MAIN_DIALOG: DEFPUSHBUTTON IDC_CALCULATE (122 dialog units wide)</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (12 dialog units wide)</extracomment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>HDD Size :</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (34 dialog units wide)</extracomment>
        <translation>HDD-Größe:</translation>
    </message>
    <message>
        <source>GByte</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (20 dialog units wide)</extracomment>
        <translation>GByte</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>Monat(e)</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (21 dialog units wide)</extracomment>
        <translation>Tag(e)</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (122 dialog units wide)</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Video Format</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (85 dialog units wide)</extracomment>
        <translation>Videoformat</translation>
    </message>
    <message>
        <source>(1 Day = 24 hours, 1 Month = 30 days)</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (126 dialog units wide)</extracomment>
        <translation>(1 Tag = 24 Stunden, 1 Monat = 30 Tage)</translation>
    </message>
    <message>
        <source>Available Rec. Time :</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (66 dialog units wide)</extracomment>
        <translation>Mögliche Aufnahmedauer:</translation>
    </message>
    <message>
        <source>Required HDD Size:</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (61 dialog units wide)</extracomment>
        <translation>Nötige Festplattengröße:</translation>
    </message>
    <message>
        <source>Recording Size per Day :</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (77 dialog units wide)</extracomment>
        <translation>Aufnahmegröße pro Tag:</translation>
    </message>
    <message>
        <source>Velmora 정보(&amp;A)...</source>
        <extracomment>string IDS_ABOUTBOX; &amp; marks the access key</extracomment>
        <translation>&amp;Über Velmora …</translation>
    </message>
    <message>
        <source># Velmora help</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation># Velmora-Hilfe</translation>
    </message>
    <message>
        <source>Velmora estimates the disk space a 16-channel digital video recorder needs, or how long a given disk lasts.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Velmora berechnet, wie viel Festplattenplatz ein digitaler Videorekorder mit 16 Kanälen braucht oder wie lange eine gegebene Festplatte reicht.</translation>
    </message>
    <message>
        <source>## The camera rows</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## Die Kamerazeilen</translation>
    </message>
    <message>
        <source>Each row describes one camera channel of the recorder.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Jede Zeile beschreibt einen Kamerakanal des Rekorders.</translation>
    </message>
    <message>
        <source>- **Use**: the channel records. A cleared box switches the channel off and disables its row; the row keeps its settings for when you switch it on again.
- **Frame**: the frame rate in frames per second. Drag the slider, or type a number in the box beside it and press Enter.
- **Quality**: the picture quality, from *Highest* to *Lowest*. A lower quality makes a smaller frame.
- **Resolution**: the picture size. Under NTSC: 352x240, 704x240, 704x480; under PAL: 352x288, 704x288, 704x576.
- **Rec. time per day**: how many hours a day the channel records, 1H to 24H.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>- **Aktiv**: Der Kanal nimmt auf. Ein leeres Kästchen schaltet den Kanal ab und sperrt seine Zeile; die Zeile behält ihre Einstellungen für das erneute Einschalten.
- **Bilder**: die Bildrate in Bildern pro Sekunde. Ziehen Sie den Schieberegler oder geben Sie eine Zahl in das Feld daneben ein und drücken Sie die Eingabetaste.
- **Qualität**: die Bildqualität, von *Sehr hoch* bis *Sehr niedrig*. Eine niedrigere Qualität braucht weniger Speicher pro Bild.
- **Auflösung**: die Bildgröße. Bei NTSC: 352x240, 704x240, 704x480; bei PAL: 352x288, 704x288, 704x576.
- **Std. pro Tag**: wie viele Stunden am Tag der Kanal aufnimmt, 1 bis 24 Std.</translation>
    </message>
    <message>
        <source>The **All** row sets a value for every channel in use at once. Channels that are switched off keep their own values.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Die Zeile **Alle** setzt einen Wert für alle aktiven Kanäle zugleich. Abgeschaltete Kanäle behalten ihre eigenen Werte.</translation>
    </message>
    <message>
        <source>## Video format</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## Videoformat</translation>
    </message>
    <message>
        <source>**NTSC** and **PAL** choose the video standard. Switching the standard resets every row: frame rate 1, quality *Highest*, the smallest resolution and 1 hour a day. It also clears the results.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>**NTSC** und **PAL** wählen die Videonorm. Ein Wechsel der Norm setzt jede Zeile zurück: Bildrate 1, Qualität *Sehr hoch*, die kleinste Auflösung und 1 Stunde am Tag. Auch die Ergebnisse werden gelöscht.</translation>
    </message>
    <message>
        <source>## The frame budget</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## Das Bildbudget</translation>
    </message>
    <message>
        <source>The recorder cannot record every channel at its highest rate. The channels in use are dealt into four groups, highest resolution first, and each group shares a fixed budget of frame units per second: 120 under NTSC and 100 under PAL. 352x240 and 352x288 pictures weigh 1 unit, 704x240 and 704x288 weigh 2, and 704x480 and 704x576 weigh 4; a group whose weight is odd counts one unit more. Every channel of a group is granted the same rate, at most 30 frames per second under NTSC and 25 under PAL.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Der Rekorder kann nicht jeden Kanal mit der höchsten Rate aufnehmen. Die aktiven Kanäle werden, die höchste Auflösung zuerst, auf vier Gruppen verteilt, und jede Gruppe teilt sich ein festes Budget an Bildeinheiten pro Sekunde: 120 bei NTSC und 100 bei PAL. Bilder mit 352x240 und 352x288 wiegen 1 Einheit, 704x240 und 704x288 wiegen 2, 704x480 und 704x576 wiegen 4; eine Gruppe mit ungeradem Gewicht zählt eine Einheit mehr. Jeder Kanal einer Gruppe erhält dieselbe Rate, höchstens 30 Bilder pro Sekunde bei NTSC und 25 bei PAL.</translation>
    </message>
    <message>
        <source>When a channel is switched on or off, a resolution changes, the All slider is released or Enter is pressed, Velmora trims every rate above its channel&apos;s granted rate. A rate that was trimmed stays where it is when the budget later grows; raise it again yourself.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Wenn ein Kanal ein- oder ausgeschaltet wird, sich eine Auflösung ändert, der Schieberegler der Zeile Alle losgelassen oder die Eingabetaste gedrückt wird, senkt Velmora jede Rate, die über der zugeteilten Rate ihres Kanals liegt. Eine gesenkte Rate bleibt, wo sie ist, wenn das Budget später wächst; heben Sie sie selbst wieder an.</translation>
    </message>
    <message>
        <source>## Calculating</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## Berechnen</translation>
    </message>
    <message>
        <source>Choose one of the two modes, fill in its fields and press **Calculate** (or Enter):</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Wählen Sie eine der beiden Berechnungsarten, füllen Sie ihre Felder aus und drücken Sie **Berechnen** (oder die Eingabetaste):</translation>
    </message>
    <message>
        <source>- **Rec Time Calculate**: type the disk size in gigabytes. Velmora shows the recording size per day and how long the disk lasts, in months, days and hours.
- **Hdd Size Calculate**: type a period in months and days (one of them may stay empty). Velmora shows the recording size per day and the disk size the period needs.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>- **Aufnahmedauer**: Geben Sie die Festplattengröße in Gigabyte ein. Velmora zeigt die Aufnahmegröße pro Tag und wie lange die Festplatte reicht, in Monaten, Tagen und Stunden.
- **Festplattengröße**: Geben Sie einen Zeitraum in Monaten und Tagen ein (eines von beiden darf leer bleiben). Velmora zeigt die Aufnahmegröße pro Tag und die Festplattengröße, die der Zeitraum braucht.</translation>
    </message>
    <message>
        <source>Enter anywhere in the window first applies the frame rates typed into the boxes, then calculates.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Die Eingabetaste übernimmt überall im Fenster zuerst die in die Felder eingegebenen Bildraten und berechnet dann.</translation>
    </message>
    <message>
        <source>## Units</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## Einheiten</translation>
    </message>
    <message>
        <source>Sizes are decimal: 1 GByte = 1000 MBytes = 1,000,000 KBytes. A day is 24 hours and a month is 30 days.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Größen sind dezimal: 1 GByte = 1000 MBytes = 1.000.000 KBytes. Ein Tag hat 24 Stunden und ein Monat 30 Tage.</translation>
    </message>
    <message>
        <source>Recording-capacity calculator for 16-channel video recorders</source>
        <extracomment>the program&apos;s one-line description</extracomment>
        <translation>Rechner für die Aufnahmekapazität von Videorekordern mit 16 Kanälen</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Ver&amp;schieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe ändern</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>&amp;Schließen	Alt+F4</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>%1 cannot draw on this display: a colour depth of %2 bits is not supported (it needs %3 or more).</source>
        <translation>%1 kann auf diesem Bildschirm nicht zeichnen: Eine Farbtiefe von %2 Bit wird nicht unterstützt (nötig sind %3 oder mehr).</translation>
    </message>
    <message>
        <source>%1 found no font on this system: its texts show as boxes.</source>
        <translation>%1 hat auf diesem System keine Schrift gefunden: Die Texte erscheinen als Kästchen.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but the connection to display %2 broke.</source>
        <translation>%1 braucht eine grafische Arbeitsumgebung, aber die Verbindung zum Display %2 ist abgebrochen.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>%1 braucht eine grafische Arbeitsumgebung, aber weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but the window system did not start: %2</source>
        <translation>%1 braucht eine grafische Arbeitsumgebung, aber das Fenstersystem ist nicht gestartet: %2</translation>
    </message>
</context>
</TS>
