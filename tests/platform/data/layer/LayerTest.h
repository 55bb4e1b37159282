// Resource numbers of the layer tests' own script.
#pragma once

// Gives each dialog and control of the layer tests' script the number by which the script and the
// tests both refer to it. Expected log strings spell some of these out as digits, such as "clicked
// 1020 check=1" for IDC_CHECK, so renumbering one means changing those strings too.
#define IDI_LAYER_TEST  110
#define IDR_LAYER_HELP  111
#define IDS_LAYER_ABOUT 112

#define IDD_CONTROLS   120
#define IDD_SMALL      121
#define IDD_NO_DEFAULT 122
#define IDD_NAMES      123
#define IDD_NARROW     124

// Two radio groups, 1001 to 1003 and 1011 to 1012, which the input tests expect to be exclusive
// separately.
#define IDC_RADIO_A1         1001
#define IDC_RADIO_A2         1002
#define IDC_RADIO_A3         1003
#define IDC_RADIO_B1         1011
#define IDC_RADIO_B2         1012
#define IDC_CHECK            1020
#define IDC_DISABLED_CHECK   1021
#define IDC_HIDDEN_BUTTON    1022
#define IDC_NUMBER           1030
#define IDC_TEXT             1031
#define IDC_LIST             1040
#define IDC_EDITABLE         1041
#define IDC_SLIDER           1050
#define IDC_APPLY            1060
#define IDC_CAPTION_PREFIX   1070
#define IDC_CAPTION_NOPREFIX 1071
#define IDC_ICON             1072
#define IDC_STATE            1073
#define IDC_NARROW_TEXT      1074
#define IDC_NARROW_CHECK     1075

#define IDC_NAMES_METRIC       1101
#define IDC_NAMES_IMPERIAL     1102
#define IDC_NAMES_TOTAL_SLIDER 1110
#define IDC_NAMES_TOTAL_EDIT   1111
#define IDC_NAMES_TOTAL_MODE   1112
// The second row's numbers are the first's plus 10: 1121 becomes 1131.
#define IDC_NAMES_USE_1        1120
#define IDC_NAMES_SLIDER_1     1121
#define IDC_NAMES_EDIT_1       1122
#define IDC_NAMES_MODE_1       1123
#define IDC_NAMES_USE_2        1130
#define IDC_NAMES_SLIDER_2     1131
#define IDC_NAMES_EDIT_2       1132
#define IDC_NAMES_MODE_2       1133
#define IDC_NAMES_WIDTH        1140
#define IDC_NAMES_DEPTH        1141
#define IDC_NAMES_AREA         1150
#define IDC_NAMES_VOLUME       1151
