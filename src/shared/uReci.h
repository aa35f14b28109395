#pragma once
// The cargo data module, created once at start-up: on creation it brings the cargo-movement tables up to date
// (the schema registers the steps) and holds the plates query.
#include "platform/db/db.h"
#include <QObject>
#include <functional>

class TdmReci : public QObject {
public:
    explicit TdmReci(QObject* parent = nullptr);
    db::Query quPlacas;   // EVPLACA, EVCODIGO of AUGC20EV; read only, closed
};
extern TdmReci* dmReci;

// The steps that create or complete ACOC81PM and ACOC81PMIT; run by TdmReci's creation when the main connection
// is open.
void RegistrarTabelasReci(std::function<void()> passos);
