// CString: the dialog code's narrow (UTF-8) text, with printf formatting in the "C" locale and the string table.
#pragma once

// Marks a text the layer shows in the user's language, for the translators' catalogue; the text is unchanged.
#define N_(text) text

#include <cstdarg>
#include <cstdlib>  // atoi and atof: the dialog code reads numbers back with the C library's
#include <string>

#include "platform/WinTypes.h"

class CString {
 public:
  CString() = default;
  // Not explicit: texts convert to CString and CString to LPCTSTR, as the dialog code expects of them.
  CString(const char* text) : m_text(text != nullptr ? text : "") {}
  CString(const std::string& text) : m_text(text) {}

  operator const char*() const { return m_text.c_str(); }
  const char* GetString() const { return m_text.c_str(); }
  int GetLength() const { return static_cast<int>(m_text.size()); }  // in bytes
  BOOL IsEmpty() const { return m_text.empty() ? TRUE : FALSE; }
  void Empty() { m_text.clear(); }

  CString& operator=(const char* text);
  CString& operator+=(const CString& text);
  CString& operator+=(const char* text);
  CString& operator+=(char c);

  // printf rules in the "C" locale whatever the process locale; a first dropped decimal digit of 5 or more
  // carries up, judged on the exact binary value (0.125 "%.2f" -> "0.13", 2.675 "%.2f" -> "2.67").
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void FormatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

  // The program's string-table entry; FALSE, and the text unchanged, when there is none.
  BOOL LoadString(UINT id);

 private:
  std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
