/*
 * Declares the constant form3Design, a forms::FormDesign, for other files.
 */
#pragma once

#include "design.h"

extern const forms::FormDesign form3Design;
