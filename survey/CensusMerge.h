#pragma once

#include <string>
#include <vector>

#include "survey/CensusCsv.h"

// A census file by the name it was given and its text.
struct TNamedCensusText {
  std::string Name;
  std::string Text;
};

// The census of every file's soups, with the options they share; or, when a file cannot be
// read, the files' options differ, or their soup ranges overlap or leave a gap, one line for
// each fault (ranges named by their soups' numbers) and no census.
struct TCensusMerge {
  std::vector<std::string> Faults;
  TCensusOptions Options;
  TCensus Census;
};

TCensusMerge MergeCensusFiles(const std::vector<TNamedCensusText>& files);
