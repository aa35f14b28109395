#pragma once
// The cargo data module. Its datasets come with the cargo subsystem; for now it only exists once.
#include <QObject>

class TdmReci : public QObject {
public:
    explicit TdmReci(QObject* parent = nullptr);
};
extern TdmReci* dmReci;
