#pragma once
// Whether a trace line goes anywhere (the trace file is written, or a tool watches the lines): a line that is
// costly to compose, such as every value of a row, is composed only then.
bool TraceAtivo();
