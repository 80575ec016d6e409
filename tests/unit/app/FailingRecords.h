// A record factory that fails to make the records a test names, as a build meets lack of
// memory.
#pragma once

#include <memory>
#include <new>

#include "app/NodeRecords.h"

class FailingRecords : public RecordFactory {
 public:
  std::unique_ptr<ThreadRecord> NewThreadRecord(const sys::ThreadEntry& entry) override {
    if (++threadRecords == failThreadRecord) throw std::bad_alloc();
    return RecordFactory::NewThreadRecord(entry);
  }
  std::unique_ptr<MyWindW> NewWindowRecord() override {
    if (++windowRecords == failWindowRecord) throw std::bad_alloc();
    return RecordFactory::NewWindowRecord();
  }
  int threadRecords = 0, windowRecords = 0;
  int failThreadRecord = 0, failWindowRecord = 0;  // 1 for the first; 0 for none
};
