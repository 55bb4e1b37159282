// Resource numbers of Velmora: dialogs, strings, icon, menu command and every control.
#pragma once

// Dialogs, strings, icon, menu command
#define IDD_ABOUTBOX    100
// Text of the About item that OnInitDialog adds to the system menu.
#define IDS_ABOUTBOX    101
#define IDD_MAIN_DIALOG 102
#define IDR_MAINFRAME   128
#define IDR_HELPTEXT    129
// The low four bits must stay zero, because OnSysCommand masks them off before comparing: 0x0013 &
// 0xFFF0 gives 0x0010. The value must also stay below 0xF000, where the predefined system commands
// begin.
#define IDM_ABOUTBOX    0x0010

// Video format and the All row
#define IDC_NTSC             1000
#define IDC_PAL              1001
// Has to lie outside the row slider ids, since OnHScroll tells the All slider from a row by id.
#define IDC_ALL_FRAME_SLIDER 1002
// With the focus here, Enter copies the typed rate to the used rows; with any other focus the row
// edits are read.
#define IDC_ALL_FRAME_EDIT   1003
#define IDC_ALL_QUALITY      1004
#define IDC_ALL_RESOLUTION   1005
#define IDC_ALL_RECTIME      1006

// Use boxes of camera rows 1 to 16
#define IDC_USE_1  1100
// The ids must run without gaps in row order, because the code adds a 0-based index to the first
// one: row 7 is 1100 + 6 = 1106.
#define IDC_USE_2  1101
#define IDC_USE_3  1102
#define IDC_USE_4  1103
#define IDC_USE_5  1104
#define IDC_USE_6  1105
#define IDC_USE_7  1106
#define IDC_USE_8  1107
#define IDC_USE_9  1108
#define IDC_USE_10 1109
#define IDC_USE_11 1110
#define IDC_USE_12 1111
#define IDC_USE_13 1112
#define IDC_USE_14 1113
#define IDC_USE_15 1114
#define IDC_USE_16 1115

// Result texts
#define IDC_RESULT_PER_DAY 1158
// Shares the use boxes' hundred but lies beyond their last id, 1115, so no row index reaches it.
#define IDC_RESULT_RECTIME 1159
#define IDC_RESULT_HDDSIZE 1160

// Quality combos
#define IDC_QUALITY_1  1200
// Consecutive like the use boxes: the fill and update loops reach row 16 as 1200 + 15.
#define IDC_QUALITY_2  1201
#define IDC_QUALITY_3  1202
#define IDC_QUALITY_4  1203
#define IDC_QUALITY_5  1204
#define IDC_QUALITY_6  1205
#define IDC_QUALITY_7  1206
#define IDC_QUALITY_8  1207
#define IDC_QUALITY_9  1208
#define IDC_QUALITY_10 1209
#define IDC_QUALITY_11 1210
#define IDC_QUALITY_12 1211
#define IDC_QUALITY_13 1212
#define IDC_QUALITY_14 1213
#define IDC_QUALITY_15 1214
#define IDC_QUALITY_16 1215

// Resolution combos
#define IDC_RESOLUTION_1  1300
// Also decoded backwards: OnRowResolution subtracts the first id, so 1304 gives table row 4, the
// fifth camera.
#define IDC_RESOLUTION_2  1301
#define IDC_RESOLUTION_3  1302
#define IDC_RESOLUTION_4  1303
#define IDC_RESOLUTION_5  1304
#define IDC_RESOLUTION_6  1305
#define IDC_RESOLUTION_7  1306
#define IDC_RESOLUTION_8  1307
#define IDC_RESOLUTION_9  1308
#define IDC_RESOLUTION_10 1309
#define IDC_RESOLUTION_11 1310
#define IDC_RESOLUTION_12 1311
#define IDC_RESOLUTION_13 1312
#define IDC_RESOLUTION_14 1313
#define IDC_RESOLUTION_15 1314
#define IDC_RESOLUTION_16 1315

// Rec-time combos
#define IDC_RECTIME_1  1400
// OnRowRecTime recovers the table row the same way, 1402 - 1400 = 2.
#define IDC_RECTIME_2  1401
#define IDC_RECTIME_3  1402
#define IDC_RECTIME_4  1403
#define IDC_RECTIME_5  1404
#define IDC_RECTIME_6  1405
#define IDC_RECTIME_7  1406
#define IDC_RECTIME_8  1407
#define IDC_RECTIME_9  1408
#define IDC_RECTIME_10 1409
#define IDC_RECTIME_11 1410
#define IDC_RECTIME_12 1411
#define IDC_RECTIME_13 1412
#define IDC_RECTIME_14 1413
#define IDC_RECTIME_15 1414
#define IDC_RECTIME_16 1415

// Frame sliders
#define IDC_FRAME_SLIDER_1  1600
#define IDC_FRAME_SLIDER_2  1601
#define IDC_FRAME_SLIDER_3  1602
#define IDC_FRAME_SLIDER_4  1603
#define IDC_FRAME_SLIDER_5  1604
#define IDC_FRAME_SLIDER_6  1605
#define IDC_FRAME_SLIDER_7  1606
#define IDC_FRAME_SLIDER_8  1607
#define IDC_FRAME_SLIDER_9  1608
#define IDC_FRAME_SLIDER_10 1609
#define IDC_FRAME_SLIDER_11 1610
#define IDC_FRAME_SLIDER_12 1611
#define IDC_FRAME_SLIDER_13 1612
#define IDC_FRAME_SLIDER_14 1613
#define IDC_FRAME_SLIDER_15 1614
// Upper end of the id range OnHScroll accepts as row sliders; other controls must not be numbered
// inside it.
#define IDC_FRAME_SLIDER_16 1615

// Frame edits: numbered from 1701, one past their hundred
#define IDC_FRAME_EDIT_1  1701
// An edit's id is its slider's plus 101, not plus 100: row 3 pairs 1602 with 1703. Code should
// therefore add the index to each group's own first id.
#define IDC_FRAME_EDIT_2  1702
#define IDC_FRAME_EDIT_3  1703
#define IDC_FRAME_EDIT_4  1704
#define IDC_FRAME_EDIT_5  1705
#define IDC_FRAME_EDIT_6  1706
#define IDC_FRAME_EDIT_7  1707
#define IDC_FRAME_EDIT_8  1708
#define IDC_FRAME_EDIT_9  1709
#define IDC_FRAME_EDIT_10 1710
#define IDC_FRAME_EDIT_11 1711
#define IDC_FRAME_EDIT_12 1712
#define IDC_FRAME_EDIT_13 1713
#define IDC_FRAME_EDIT_14 1714
#define IDC_FRAME_EDIT_15 1715
#define IDC_FRAME_EDIT_16 1716

// Calculation panel
#define IDC_MODE_RECTIME 1800
// OnInitDialog limits typing here to seven characters, against three for months and days.
#define IDC_HDD_SIZE     1810
#define IDC_MODE_HDDSIZE 1820
#define IDC_MONTHS       1830
#define IDC_DAYS         1840
#define IDC_CALCULATE    1860
