#pragma once
// A fresh load of the shipped DLL for each test, with the virtual devices in
// place of the real services: the output store starts at zero every time.
#include <gtest/gtest.h>

#include "hote.h"
#include "peripheriques.h"

class Dll : public ::testing::Test {
 protected:
  void SetUp() override { virtuel::installer(dll.module()); }
  banc::bibliotheque dll;
};
