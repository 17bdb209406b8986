#pragma once

#include "storage/recordlayout.h"

#include <QString>

#include <vector>

// The record files the program keeps and their layouts: the yearly receipt
// archives (YEAR.ric), the guest register Clienti.pro and the price list
// Magazzino.pro.

// Every record layout, receipts first, then customers and the price list.
const std::vector<const RecordLayout *> &recordLayouts();

// The record layout of a record file, known from its name (whatever its
// folder, letter case aside): "*.ric" holds receipts, "Clienti.pro"
// customers, "Magazzino.pro" the price list. Returns nullptr for a kind of
// file the program does not know.
const RecordLayout *layoutForFile(const QString &fileName);
