// Result oracle of the black-box suite: from what the dialog's controls hold, the shares the frame budget grants
// and the message or result texts Calculate must show, computed by the real model and the layer's formatting.
//
// Reads requests on standard input and answers each at once, so that one process serves a whole run:
//   format NTSC|PAL
//   row <used 0|1> <slider position> <quality text> <resolution text> <hours text>    (16 lines, Camera 1 first)
//   mode none|rectime|hddsize
//   disk <text>      months <text>      days <text>    (each on its own line, the rest of the line as typed)
//   end
// Answer: "share <16 granted rates>", then "message:<text>" or the three lines "perday:", "rectime:" and
// "hddsize:" each followed by the text exactly, then "end". A malformed request is answered "error:<why>".
#include <array>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "model/CameraTable.h"
#include "model/CapacityCalc.h"
#include "model/FrameAllocator.h"
#include "model/VelmoraTypes.h"
#include "platform/CString.h"

namespace {

struct Row {
  int used = 0;
  int rate = 1;
  int quality = 0;
  int resolution = 0;
  int hours = 1;
};

struct Request {
  int format = VIDEO_NTSC;
  std::array<Row, CHANNEL_COUNT> rows{};
  std::string mode = "none";
  std::string disk, months, days;
};

// The entries the dialog lists, in their order; an entry's place is the value it stands for.
int IndexOf(const std::string& text, std::initializer_list<const char*> entries) {
  int index = 0;
  for (const char* entry : entries) {
    if (text == entry) return index;
    ++index;
  }
  return -1;
}

bool ParseRow(std::istringstream& in, int format, Row& row, std::string& error) {
  std::string quality, resolution, hours;
  if (!(in >> row.used >> row.rate >> quality >> resolution >> hours)) {
    error = "row needs five fields";
    return false;
  }
  row.quality = IndexOf(quality, {"Highest", "High", "Normal", "Low", "Lowest"});
  row.resolution = format == VIDEO_NTSC ? IndexOf(resolution, {"352x240", "704x240", "704x480"})
                                        : IndexOf(resolution, {"352x288", "704x288", "704x576"});
  row.hours = hours.size() >= 2 && hours.back() == 'H' ? std::atoi(hours.c_str()) : 0;
  if (row.quality < 0 || row.resolution < 0 || row.hours < 1 || row.hours > 24) {
    error = "unknown entry in row: " + quality + " " + resolution + " " + hours;
    return false;
  }
  return true;
}

std::string RestOfLine(std::istringstream& in) {
  std::string rest;
  std::getline(in, rest);
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  return rest;
}

// Reads one request; false at the end of the input (a request left without "end" is dropped). `error` is set
// for a malformed one.
bool ReadRequest(Request& request, std::string& error) {
  request = Request{};
  std::size_t rows = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string key;
    in >> key;
    if (key == "end") {
      if (error.empty() && rows != request.rows.size()) error = "expected 16 rows";
      return true;
    }
    if (!error.empty()) continue;
    if (key == "format") {
      std::string name;
      in >> name;
      request.format = name == "PAL" ? VIDEO_PAL : VIDEO_NTSC;
    } else if (key == "row") {
      if (rows < request.rows.size()) {
        ParseRow(in, request.format, request.rows[rows], error);
      }
      ++rows;
    } else if (key == "mode") {
      in >> request.mode;
    } else if (key == "disk") {
      request.disk = RestOfLine(in);
    } else if (key == "months") {
      request.months = RestOfLine(in);
    } else if (key == "days") {
      request.days = RestOfLine(in);
    } else {
      error = "unknown line: " + line;
    }
  }
  return false;
}

CString Format(const char* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

void Answer(const Request& request) {
  CCameraTable table;
  table.SetVideoFormat(request.format);
  for (int ch = 0; ch < CHANNEL_COUNT; ++ch) {
    const Row& row = request.rows[static_cast<std::size_t>(ch)];
    table.SetUse(ch, row.used);
    table.SetFrameRate(ch, row.rate);
    table.SetQuality(ch, row.quality);
    table.SetResolution(ch, row.resolution);
    table.SetRecHours(ch, row.hours);
  }

  // The shares: one budget pass over what the controls hold, on a copy so the rates stay as the sliders have them.
  CCameraTable budgetTable = table;
  CFrameAllocator allocator;
  allocator.SetVideoFormat(request.format);
  RunFrameBudget(budgetTable, allocator);
  std::cout << "share";
  for (int ch = 0; ch < CHANNEL_COUNT; ++ch) std::cout << ' ' << budgetTable.GetMaxFrameRate(ch);
  std::cout << '\n';

  // Calculate: its checks in their order, then the calculation of the chosen mode.
  bool anyUsed = false;
  for (const Row& row : request.rows) anyUsed = anyUsed || row.used != 0;
  if (!anyUsed) {
    std::cout << "message:Please, Select at least one camera!!!\n";
    return;
  }
  if (request.mode != "rectime" && request.mode != "hddsize") {
    std::cout << "message:Please, select calculation mode.\n";
    return;
  }
  CCapacityCalc calc;
  CString perDay, recTime, hddSize;
  if (request.mode == "rectime") {
    if (request.disk.empty()) {
      std::cout << "message:Please, insert Hdd Size.\n";
      return;
    }
    calc.CalcRecordingTime(&table, std::atof(request.disk.c_str()));
    CString months, days, hours;
    if (calc.GetMonths() >= 1.0) months.Format("%d month(s)", static_cast<int>(calc.GetMonths()));
    if (calc.GetDays() >= 1.0) days.Format("%d day(s)", static_cast<int>(calc.GetDays()));
    if (calc.GetHours() != 0.0) hours = Format("%.1f hour(s)", calc.GetHours());
    recTime = months + " " + days + " " + hours;
  } else {
    if (request.months.empty() && request.days.empty()) {
      std::cout << "message:Please, insert month or day.\n";
      return;
    }
    calc.CalcRequiredSize(&table, std::atoi(request.months.c_str()), std::atoi(request.days.c_str()));
    hddSize = Format("%.2f GBytes", calc.GetRequiredSize());
  }
  perDay = Format("%.2f GBytes", calc.GetDailySize());
  std::cout << "perday:" << static_cast<const char*>(perDay) << '\n'
            << "rectime:" << static_cast<const char*>(recTime) << '\n'
            << "hddsize:" << static_cast<const char*>(hddSize) << '\n';
}

}  // namespace

int main() {
  Request request;
  std::string error;
  while (ReadRequest(request, error)) {
    if (error.empty()) {
      Answer(request);
    } else {
      std::cout << "error:" << error << '\n';
    }
    error.clear();
    std::cout << "end" << std::endl;
  }
  return 0;
}
