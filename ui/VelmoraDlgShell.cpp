// The main dialog's shell handlers: the About item of the system menu and the minimised icon.
#include "ui/AboutDlg.h"
#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

void CVelmoraDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  // The low four bits of a system command are the system's own.
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    CDialog::OnSysCommand(nID, lParam);
  }
}

void CVelmoraDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    // Signed division truncating toward zero: a 20-pixel client with a 32-pixel icon gives -5.
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;

    dc.DrawIcon(x, y, m_hIcon);
  } else {
    CDialog::OnPaint();
  }
}

HCURSOR CVelmoraDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }
