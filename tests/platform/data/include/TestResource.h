// Resource numbers of the tests' own resource script (found through the include folders, not beside the script).
//{{NO_DEPENDENCIES}}
#define IDD_TEST        200
#define IDR_TESTICON    201
#define IDR_TESTHELP    202
#define IDS_TEST_MENU   101
#define IDS_TEST_QUOTED 102
#define IDC_TEST_BASE   1000
#define IDC_TEST_EDIT   (IDC_TEST_BASE + 1)
#define IDC_TEST_COMBO  (IDC_TEST_BASE + 2)
#define IDC_TEST_RADIO1 1010
#define IDC_TEST_RADIO2 1011
#define IDC_TEST_CHECK  1020
#define IDC_TEST_SLIDER 1030
// The extremes a number of the script can take: the build's compiled form of the script keeps them.
#define IDX_TEST_LOWEST  (-0x7FFFFFFFFFFFFFFF - 1)
#define IDX_TEST_HIGHEST 0x7FFFFFFFFFFFFFFF

#ifdef APSTUDIO_INVOKED
#ifndef APSTUDIO_READONLY_SYMBOLS
#define _APS_NEXT_RESOURCE_VALUE 203
#endif
#endif
