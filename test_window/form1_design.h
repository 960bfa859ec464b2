/*
 * Declares the quiz window's design, which is defined in form1_design.cpp.
 */
#pragma once

#include "design.h"

extern const forms::FormDesign form1Design;
