// A table as a host edits it: whole numbers in rows of throttle points and columns of engine
// speeds.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "controller_link/protocol/Blocks.h"
#include "platform/core/AnsiString.h"

struct TableSource;

// The lock record that a fuel table was read under. Zeros when there was none.
struct TableLock {
  std::uint16_t Marker = 0;
  std::uint16_t ThrottleLimit = 0;
  std::uint16_t RpmLimit = 0;

  bool operator==(const TableLock&) const = default;
};

class ZTTable {
 public:
  // Has the usual nine throttle points, no columns yet, and the limits of its type.
  explicit ZTTable(std::uint16_t type = 0);
  ZTTable(const ZTTable& other) { Assign(other); }
  ZTTable& operator=(const ZTTable& other);

  // Copies everything but the name and the column flags. The copy remembers where the other was
  // read, so that it too goes back as the controller's own bytes while it stays as it is.
  bool Assign(const ZTTable& other);
  // Takes the other table's break points, with 0 in every cell.
  bool SetShape(const ZTTable& other);
  bool Fill(int value);

  // Fills the new column from its neighbours. False when it exists already.
  bool InsertRpmColumn(int rpm);
  // Inserts a column at each step from the first column to the last.
  bool FillRpmSteps(int step);
  bool HasRpm(int rpm) const;
  const std::vector<int>& GetRpmPoints() const { return FRpmPoints; }
  int GetColumnCount() const { return static_cast<int>(FRpmPoints.size()); }

  // The rows keep their values, and further ones hold 0.
  void SetThrottlePoints(const std::vector<int>& percentages);
  const std::vector<int>& GetThrottlePoints() const { return FThrottlePoints; }
  int GetRowCount() const { return static_cast<int>(FThrottlePoints.size()); }

  // The row and the column must exist.
  int GetValue(int row, int column) const { return FValues[row][column]; }
  void SetValue(int row, int column, int value) { FValues[row][column] = value; }
  std::int16_t GetColumnFlag(int column) const { return FColumnFlags[column]; }
  void SetColumnFlag(int column, std::int16_t flag) { FColumnFlags[column] = flag; }

  int GetBaseType() const { return Type & 0xFF; }
  int GetInstance() const { return Type >> 8; }
  void SetInstance(int instance) {
    Type = static_cast<std::uint16_t>(GetBaseType() | instance << 8);
  }

  static float Interpolate(float x, float x1, float x2, float y1, float y2);

  // Whether the two hold the same values over the same points, with the same type, scale, offset,
  // limits, lock and name: what a table's bytes are made from. The instance is where a table goes,
  // not what it holds, and is left out.
  bool HasSameContents(const ZTTable& other) const;

  // Null for a table that no read gave.
  const TableSource* GetSource() const { return FSource.get(); }
  void SetSource(std::shared_ptr<const TableSource> source) { FSource = std::move(source); }

  AnsiString Name;
  TableLock Lock;
  std::uint16_t Type = 0;  // 1 to 7 in the low byte; in the high byte, which table of that type
  float Scale = 1;         // the controller stores value * Scale + Offset
  float Offset = 100;
  float Minimum = -std::numeric_limits<float>::infinity();
  float Maximum = std::numeric_limits<float>::infinity();

 private:
  int GetValueBetweenColumns(int row, int nextColumn, int rpm) const;

  std::vector<int> FRpmPoints;  // ascending
  std::vector<int> FThrottlePoints;
  std::vector<std::vector<int>> FValues;  // by row, then by column
  std::vector<std::int16_t> FColumnFlags;
  std::shared_ptr<const TableSource> FSource;  // shared by copies, never changed
};

// The controller's bytes that a table was read from, with what decides how they read: where they
// lie and the engine speeds of the rows (which, for a column without break points, give the
// table its columns). `AsRead` is the table as the read gave it, its locked corner as a write
// fixes it.
struct TableSource {
  ModuleSlot Column;
  int RpmStep = 0;
  int RpmLimit = 0;
  TableImage Image;
  TableDescriptor Descriptor;
  ZTTable AsRead;
};
