// What the start-up probes share: programs run in turn (A, B, C, A, B, C, ...) so that each sees the same machine,
// and the medians of what each run measured.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// One program's runs; Run holds what one run measured.
template <class Run>
struct Series {
  std::string name;
  std::string program;
  std::vector<Run> runs;

  template <class T>
  T MedianOf(T Run::*field) const {
    std::vector<T> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return Median(values);
  }
};

// One round of every program to warm the file cache, then `rounds` rounds kept; `measure(program, run)` runs the
// program once and says whether it did what it must. False (with the program named) at the first that did not.
template <class Run, class Measure>
bool RunInTurn(std::vector<Series<Run>>& series, int rounds, Measure measure) {
  for (int round = -1; round < rounds; ++round) {
    for (Series<Run>& s : series) {
      Run run{};
      if (!measure(s.program, run)) {
        std::fprintf(stderr, "%s did not start and draw its window\n", s.program.c_str());
        return false;
      }
      if (round >= 0) s.runs.push_back(run);
    }
  }
  return true;
}
