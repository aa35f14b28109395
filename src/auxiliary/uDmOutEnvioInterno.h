#pragma once
// One e-mail sender at a time in the process: the agenda's two senders and the report-preview PDF share one
// file of the program folder. What only the auxiliary module's own files use.

// Held for a whole send; `minha` is false when another holder had it first (the caller then refuses).
struct VezDoEnvio {
    bool minha;
    VezDoEnvio();
    ~VezDoEnvio();
    VezDoEnvio(const VezDoEnvio&) = delete;
    VezDoEnvio& operator=(const VezDoEnvio&) = delete;
};
