// How the process meets a machine that refuses its writes.
#pragma once

namespace velzar {

/// A write to a closed pipe or beyond a file-size limit (`ulimit -f`) would end the process with a signal. With those
/// signals caught and passed over, the write fails with an error instead: the log passes over a stream that nobody
/// reads, and the settings file treats the limit as it treats a full disk. For the start of a program, before anything
/// writes.
void passOverWriteSignals();

}  // namespace velzar
