#pragma once

#include "form.h"

// The help window: an annotated picture of the test window above five
// numbered paragraphs. It has no behaviour of its own.
class Form3 : public forms::Form {
public:
    Form3();
};
