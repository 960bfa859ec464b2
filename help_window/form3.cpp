/*
 * Builds the help window from form3Design alone, with an empty second argument.
 */
#include "form3.h"

#include "form3_design.h"

Form3::Form3() : Form(form3Design, {}) {}
