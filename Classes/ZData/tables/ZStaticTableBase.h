// What every design-data table offers whatever its row class: its id, its file, its size, loading and emptying.
#pragma once

#include "ZData/format/ZDataFile.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ZStaticTableBase {
public:
    explicit ZStaticTableBase(unsigned id) : id(id) {}
    virtual ~ZStaticTableBase() = default;
    ZStaticTableBase(const ZStaticTableBase&) = delete;
    ZStaticTableBase& operator=(const ZStaticTableBase&) = delete;

    virtual int getCount() const = 0;
    /// Rows come typed from ZStaticTable<Row>::getRecord; untyped callers can still ask for a key.
    virtual bool hasRecord(unsigned key) const = 0;
    /// The keys in walk order.
    virtual std::vector<unsigned> getRecordKeys() const = 0;
    /// Tables are read-only: these do nothing, and writing reports 0.
    virtual int write() = 0;
    virtual void update(void** rows, unsigned count, long long version) = 0;
    virtual void update(void* row, unsigned key, long long version) = 0;
    /// Destroys every row; pointers to rows handed out before are invalid afterwards.
    virtual void reset() = 0;
    /// Empties the table and loads the rows of the given keys only; both the keys and the file's index are expected
    /// in ascending order. Returns 0.
    virtual int readPart(std::span<const unsigned> keys) = 0;
    /// Empties the table and loads every row of its file. Returns 0.
    virtual int readAll() = 0;

    /// "data/", only with the flag, then the id and ".dat".
    std::string getFileName(bool withFolder) const;

    const unsigned id;

protected:
    /// The file's bytes, the update folder first, then the package; a miss is logged.
    std::optional<std::string> loadFile() const;
    /// The file's sound entries. A damaged file is logged, once for each read.
    ZDataFileIndex readIndex(std::string_view file) const;
};
