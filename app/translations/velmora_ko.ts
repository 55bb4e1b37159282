<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CVelmoraDlg</name>
    <message>
        <source>in use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>frame rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>recording hours</source>
        <translation>녹화 시간</translation>
    </message>
    <message>
        <source>%d</source>
        <translation>%d</translation>
    </message>
    <message>
        <source>Please, Select at least one camera!!!</source>
        <translation>카메라를 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Please, select calculation mode.</source>
        <translation>계산 방식을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please, insert Hdd Size.</source>
        <translation>HDD 용량을 입력하십시오.</translation>
    </message>
    <message>
        <source>Please, insert month or day.</source>
        <translation>개월 수나 일 수를 입력하십시오.</translation>
    </message>
    <message>
        <source>%.2f GBytes</source>
        <translation>%.2f GBytes</translation>
    </message>
    <message>
        <source>%d month(s)</source>
        <translation>%d개월</translation>
    </message>
    <message>
        <source>%d day(s)</source>
        <translation>%d일</translation>
    </message>
    <message>
        <source>%.1f hour(s)</source>
        <translation>%.1f시간</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>최고</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>최저</translation>
    </message>
    <message>
        <source>%dH</source>
        <translation>%d시간</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is available.</source>
        <translation>도움말이 없습니다.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 도움말</translation>
    </message>
</context>
<context>
    <name>ProgramIdentity</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전 정보를 표시하고 종료합니다.</translation>
    </message>
</context>
<context>
    <name>RefusedInputTip</name>
    <message>
        <source>You can only type a number here.</source>
        <translation>여기에는 숫자만 입력할 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>You can type at most %n digits here.</source>
        <translation>
            <numerusform>여기에는 최대 %n자리까지 입력할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You can type at most %n characters here.</source>
        <translation>
            <numerusform>여기에는 최대 %n자까지 입력할 수 있습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Velmora 정보</source>
        <extracomment>IDD_ABOUTBOX: the window&apos;s title</extracomment>
        <translation>Velmora 정보</translation>
    </message>
    <message>
        <source>Velmora Version 1.0</source>
        <extracomment>IDD_ABOUTBOX: LTEXT text (119 dialog units wide)</extracomment>
        <translation>Velmora 버전 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Velmora developers</source>
        <extracomment>IDD_ABOUTBOX: LTEXT text (119 dialog units wide)</extracomment>
        <translation>Copyright (C) 2026 Velmora 개발자</translation>
    </message>
    <message>
        <source>확인</source>
        <extracomment>IDD_ABOUTBOX: DEFPUSHBUTTON IDOK (50 dialog units wide)</extracomment>
        <translation>확인</translation>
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
        <translation>녹화 시간 계산</translation>
    </message>
    <message>
        <source>Hdd Size Calculate</source>
        <extracomment>IDD_MAIN_DIALOG: CONTROL IDC_MODE_HDDSIZE (78 dialog units wide)</extracomment>
        <translation>HDD 용량 계산</translation>
    </message>
    <message>
        <source>Option</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (122 dialog units wide)</extracomment>
        <translation>옵션</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>IDD_MAIN_DIALOG: PUSHBUTTON IDOK (50 dialog units wide)</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Camera Setting</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (344 dialog units wide)</extracomment>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Camera</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (24 dialog units wide)</extracomment>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Frame</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (20 dialog units wide)</extracomment>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Quality</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (22 dialog units wide)</extracomment>
        <translation>화질</translation>
    </message>
    <message>
        <source>Resolution</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Rec. time per day</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (56 dialog units wide)</extracomment>
        <translation>하루 녹화 시간</translation>
    </message>
    <message>
        <source>All</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (8 dialog units wide)</extracomment>
        <translation>전체</translation>
    </message>
    <message>
        <source>Camera 1</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 1</translation>
    </message>
    <message>
        <source>Camera 2</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 2</translation>
    </message>
    <message>
        <source>Camera 3</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 3</translation>
    </message>
    <message>
        <source>Camera 4</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 4</translation>
    </message>
    <message>
        <source>Camera 5</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 5</translation>
    </message>
    <message>
        <source>Camera 6</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 6</translation>
    </message>
    <message>
        <source>Camera 7</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 7</translation>
    </message>
    <message>
        <source>Camera 8</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 8</translation>
    </message>
    <message>
        <source>Camera 9</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>카메라 9</translation>
    </message>
    <message>
        <source>Camera 10</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>카메라 10</translation>
    </message>
    <message>
        <source>Camera 11</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>카메라 11</translation>
    </message>
    <message>
        <source>Camera 12</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>카메라 12</translation>
    </message>
    <message>
        <source>Camera 13</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>카메라 13</translation>
    </message>
    <message>
        <source>Camera 14</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>카메라 14</translation>
    </message>
    <message>
        <source>Camera 15</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>카메라 15</translation>
    </message>
    <message>
        <source>Camera 16</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (33 dialog units wide)</extracomment>
        <translation>카메라 16</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (141 dialog units wide)
----------
IDD_MAIN_DIALOG: DEFPUSHBUTTON IDC_CALCULATE (122 dialog units wide)</extracomment>
        <translation>계산</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (12 dialog units wide)</extracomment>
        <translation>사용</translation>
    </message>
    <message>
        <source>HDD Size :</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (34 dialog units wide)</extracomment>
        <translation>HDD 용량 :</translation>
    </message>
    <message>
        <source>GByte</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (20 dialog units wide)</extracomment>
        <translation>GByte</translation>
    </message>
    <message>
        <source>Month(s)</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (30 dialog units wide)</extracomment>
        <translation>개월</translation>
    </message>
    <message>
        <source>Day(s)</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (21 dialog units wide)</extracomment>
        <translation>일</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (122 dialog units wide)</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Video Format</source>
        <extracomment>IDD_MAIN_DIALOG: GROUPBOX text (85 dialog units wide)</extracomment>
        <translation>비디오 형식</translation>
    </message>
    <message>
        <source>(1 Day = 24 hours, 1 Month = 30 days)</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (126 dialog units wide)</extracomment>
        <translation>(1일 = 24시간, 1개월 = 30일)</translation>
    </message>
    <message>
        <source>Available Rec. Time :</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (66 dialog units wide)</extracomment>
        <translation>녹화 가능 시간 :</translation>
    </message>
    <message>
        <source>Required HDD Size:</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (61 dialog units wide)</extracomment>
        <translation>필요한 HDD 용량:</translation>
    </message>
    <message>
        <source>Recording Size per Day :</source>
        <extracomment>IDD_MAIN_DIALOG: LTEXT text (77 dialog units wide)</extracomment>
        <translation>하루 녹화 용량 :</translation>
    </message>
    <message>
        <source>Velmora 정보(&amp;A)...</source>
        <extracomment>string IDS_ABOUTBOX; &amp; marks the access key</extracomment>
        <translation>Velmora 정보(&amp;A)...</translation>
    </message>
    <message>
        <source># Velmora help</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation># Velmora 도움말</translation>
    </message>
    <message>
        <source>Velmora estimates the disk space a 16-channel digital video recorder needs, or how long a given disk lasts.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>Velmora는 16채널 디지털 비디오 녹화기에 필요한 디스크 용량이나, 주어진 디스크로 녹화할 수 있는 기간을 계산합니다.</translation>
    </message>
    <message>
        <source>## The camera rows</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## 카메라 행</translation>
    </message>
    <message>
        <source>Each row describes one camera channel of the recorder.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>각 행은 녹화기의 카메라 채널 하나를 나타냅니다.</translation>
    </message>
    <message>
        <source>- **Use**: the channel records. A cleared box switches the channel off and disables its row; the row keeps its settings for when you switch it on again.
- **Frame**: the frame rate in frames per second. Drag the slider, or type a number in the box beside it and press Enter.
- **Quality**: the picture quality, from *Highest* to *Lowest*. A lower quality makes a smaller frame.
- **Resolution**: the picture size. Under NTSC: 352x240, 704x240, 704x480; under PAL: 352x288, 704x288, 704x576.
- **Rec. time per day**: how many hours a day the channel records, 1H to 24H.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>- **사용**: 채널이 녹화합니다. 확인란을 해제하면 채널이 꺼지고 그 행을 쓸 수 없게 되며, 다시 켤 때를 위해 행의 설정은 그대로 남습니다.
- **프레임**: 초당 프레임 수로 나타낸 프레임 속도입니다. 슬라이더를 끌거나, 옆의 입력란에 숫자를 입력하고 Enter 키를 누르십시오.
- **화질**: *최고*부터 *최저*까지의 화질입니다. 화질이 낮을수록 프레임당 용량이 작아집니다.
- **해상도**: 화면 크기입니다. NTSC에서는 352x240, 704x240, 704x480이고, PAL에서는 352x288, 704x288, 704x576입니다.
- **하루 녹화 시간**: 채널이 하루에 녹화하는 시간으로, 1시간부터 24시간까지입니다.</translation>
    </message>
    <message>
        <source>The **All** row sets a value for every channel in use at once. Channels that are switched off keep their own values.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>**전체** 행은 사용 중인 모든 채널의 값을 한 번에 설정합니다. 꺼져 있는 채널은 자신의 값을 유지합니다.</translation>
    </message>
    <message>
        <source>## Video format</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## 비디오 형식</translation>
    </message>
    <message>
        <source>**NTSC** and **PAL** choose the video standard. Switching the standard resets every row: frame rate 1, quality *Highest*, the smallest resolution and 1 hour a day. It also clears the results.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>**NTSC**와 **PAL**로 비디오 표준을 고릅니다. 표준을 바꾸면 모든 행이 초기화됩니다. 프레임 속도는 1, 화질은 *최고*, 해상도는 가장 작은 것, 녹화 시간은 하루 1시간이 됩니다. 결과도 지워집니다.</translation>
    </message>
    <message>
        <source>## The frame budget</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## 프레임 예산</translation>
    </message>
    <message>
        <source>The recorder cannot record every channel at its highest rate. The channels in use are dealt into four groups, highest resolution first, and each group shares a fixed budget of frame units per second: 120 under NTSC and 100 under PAL. 352x240 and 352x288 pictures weigh 1 unit, 704x240 and 704x288 weigh 2, and 704x480 and 704x576 weigh 4; a group whose weight is odd counts one unit more. Every channel of a group is granted the same rate, at most 30 frames per second under NTSC and 25 under PAL.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>녹화기는 모든 채널을 최고 속도로 녹화할 수 없습니다. 사용 중인 채널은 해상도가 높은 것부터 네 그룹으로 나뉘고, 각 그룹은 초당 정해진 프레임 단위 예산을 함께 씁니다. NTSC에서는 120, PAL에서는 100입니다. 352x240과 352x288 화면은 1단위, 704x240과 704x288은 2단위, 704x480과 704x576은 4단위이며, 무게의 합이 홀수인 그룹은 1단위를 더 셉니다. 한 그룹의 채널은 모두 같은 속도를 받으며, NTSC에서는 초당 최대 30프레임, PAL에서는 25프레임입니다.</translation>
    </message>
    <message>
        <source>When a channel is switched on or off, a resolution changes, the All slider is released or Enter is pressed, Velmora trims every rate above its channel&apos;s granted rate. A rate that was trimmed stays where it is when the budget later grows; raise it again yourself.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>채널을 켜거나 끌 때, 해상도가 바뀔 때, 전체 슬라이더를 놓을 때나 Enter 키를 누를 때, Velmora는 채널에 허용된 속도보다 높은 속도를 모두 낮춥니다. 낮아진 속도는 나중에 예산이 늘어나도 그대로이므로 직접 다시 올리십시오.</translation>
    </message>
    <message>
        <source>## Calculating</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## 계산</translation>
    </message>
    <message>
        <source>Choose one of the two modes, fill in its fields and press **Calculate** (or Enter):</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>두 방식 중 하나를 고르고 그 칸을 채운 다음 **계산**(또는 Enter 키)을 누르십시오.</translation>
    </message>
    <message>
        <source>- **Rec Time Calculate**: type the disk size in gigabytes. Velmora shows the recording size per day and how long the disk lasts, in months, days and hours.
- **Hdd Size Calculate**: type a period in months and days (one of them may stay empty). Velmora shows the recording size per day and the disk size the period needs.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>- **녹화 시간 계산**: 디스크 용량을 기가바이트 단위로 입력합니다. Velmora는 하루 녹화 용량과 디스크로 녹화할 수 있는 기간을 개월, 일, 시간으로 보여 줍니다.
- **HDD 용량 계산**: 기간을 개월과 일로 입력합니다(둘 중 하나는 비워도 됩니다). Velmora는 하루 녹화 용량과 그 기간에 필요한 디스크 용량을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Enter anywhere in the window first applies the frame rates typed into the boxes, then calculates.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>창 어디에서든 Enter 키를 누르면 먼저 입력란에 입력한 프레임 속도를 적용한 다음 계산합니다.</translation>
    </message>
    <message>
        <source>## Units</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>## 단위</translation>
    </message>
    <message>
        <source>Sizes are decimal: 1 GByte = 1000 MBytes = 1,000,000 KBytes. A day is 24 hours and a month is 30 days.</source>
        <extracomment>res/Velmora-help.md: a paragraph in Markdown; keep its marks (#, -, **, *)</extracomment>
        <translation>용량은 십진 단위입니다. 1 GByte = 1000 MBytes = 1,000,000 KBytes입니다. 하루는 24시간, 한 달은 30일입니다.</translation>
    </message>
    <message>
        <source>Recording-capacity calculator for 16-channel video recorders</source>
        <extracomment>the program&apos;s one-line description</extracomment>
        <translation>16채널 비디오 녹화기의 녹화 용량 계산기</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>이동(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>크기 조정(&amp;S)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>최대화(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <translation>닫기(&amp;C)	Alt+F4</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>%1 cannot draw on this display: a colour depth of %2 bits is not supported (it needs %3 or more).</source>
        <translation>%1: 이 디스플레이에는 그릴 수 없습니다. 색 깊이 %2비트는 지원하지 않습니다(%3비트 이상 필요).</translation>
    </message>
    <message>
        <source>%1 found no font on this system: its texts show as boxes.</source>
        <translation>%1: 이 시스템에서 글꼴을 찾지 못했습니다. 글자가 네모로 표시됩니다.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but the connection to display %2 broke.</source>
        <translation>%1: 그래픽 데스크톱이 필요한데 디스플레이 %2 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>%1: 그래픽 데스크톱이 필요한데 DISPLAY와 WAYLAND_DISPLAY가 모두 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop, but the window system did not start: %2</source>
        <translation>%1: 그래픽 데스크톱이 필요한데 창 시스템이 시작되지 않았습니다: %2</translation>
    </message>
</context>
</TS>
