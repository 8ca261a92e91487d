#pragma once

#include <string>
#include <variant>
#include <vector>

#include "survey/CommandLine.h"

// The options of the search, read after the others: --search and its flags take no value.
struct TSearchValue {
  std::string Name;
  std::string Value;
};

bool IsSearchFlag(const std::string& argument);
bool IsSearchOption(const std::string& name);
// An option or flag that only the search takes.
bool IsSearchOnly(const std::string& name);

// The search's command from its values (--rule among them) and the names given.
std::variant<TSurveyCommand, TCommandLineError> SearchCommand(
    TSurveyCommand command, const std::vector<std::string>& given,
    const std::vector<TSearchValue>& values);

// The names --symmetry takes, symmetry 0 … 11 in TriangleSymmetry.h's order.
std::string SymmetryName(int symmetry);

std::string SearchUsageText();
