/*
 * Loads one file into fresh TJGdata objects by several routes and compares each with the object
 * built by the whole-file reference. Describe flattens an object to text, so equality is a string
 * comparison. CompareLoads collects differences instead of asserting, which leaves the reporting
 * to its caller.
 */
#include "piece_check/piece_load_check.h"

#include "jwc.h"
#include "support/whole_file_load.h"
#include "tjgdata_access.h"

namespace piececheck {

namespace {

// Only the size is taken, so one template serves arrays of any element type.
template <typename T>
void Length(std::string& out, const char* name, const std::vector<T>& v) {
  out += name;
  out += '=';
  out += std::to_string(v.size());
  out += ' ';
}

}  // namespace

std::string Describe(const TJGdata& jg) {
  std::string out = jwc::DumpJson(jg);
  out += "\nlengths: ";
  Length(out, "EntNo", jg.EntNo);
  Length(out, "EntLine", jg.EntLine);
  Length(out, "EntCirc", jg.EntCirc);
  Length(out, "EntArc", jg.EntArc);
  Length(out, "EntText", jg.EntText);
  Length(out, "EntPnt", jg.EntPnt);
  Length(out, "EntMark", jg.EntMark);
  Length(out, "EntDim", jg.EntDim);
  Length(out, "EntBlk", jg.EntBlk);
  Length(out, "EntSld2", jg.EntSld2);
  Length(out, "EntSld3", jg.EntSld3);
  Length(out, "EntSld4", jg.EntSld4);
  Length(out, "EntSldC", jg.EntSldC);
  Length(out, "EntSldE", jg.EntSldE);
  Length(out, "EntSldO", jg.EntSldO);
  Length(out, "EntSldG", jg.EntSldG);
  Length(out, "IPoints", jg.IPoints);
  Length(out, "t_Mem", jg.t_Mem);
  Length(out, "t_PLine", jg.t_PLine);
  return out;
}

std::vector<std::string> CompareLoads(const std::u16string& path) {
  std::vector<std::string> differences;
  TJGdata whole;
  // The reference may fail too; the other loads must then also fail and leave an equal object.
  const bool whole_read = reference::LoadWholeFile(whole, path);
  const std::string expected = Describe(whole);
  // Result and object are checked separately, so one load can add two lines.
  auto check = [&](const std::string& how, bool read, const TJGdata& jg) {
    if (read != whole_read) differences.push_back(how + ": result " + (read ? "true" : "false"));
    if (Describe(jg) != expected) differences.push_back(how + ": different object");
  };
  for (std::size_t piece = 1; piece <= 17; ++piece) {
    // A new object each round keeps earlier contents out of the comparison.
    TJGdata jg;
    const bool read = TJGdataAccess::LoadTempFile(jg, path, piece);
    check("pieces of " + std::to_string(piece), read, jg);
  }
  TJGdata jg;
  const bool read = jg.OpenTempFile(path);
  check("OpenTempFile", read, jg);
  return differences;
}

}  // namespace piececheck
