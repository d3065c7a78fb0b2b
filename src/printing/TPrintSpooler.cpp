/*
 * Defines the spooler interface's virtual destructor out of line.
 */
#include "printing/TPrintSpooler.h"

TPrintSpooler::~TPrintSpooler() = default;
