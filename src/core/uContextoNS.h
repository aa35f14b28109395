#pragma once
// The serial-number context of the session and the numbering of keys at post time.
#include "platform/db/db.h"
#include <QDateTime>
#include <QString>
#include <functional>

// The document line that the serial-number windows and routines work on; written before they open, kept until
// the next write (not persisted).
struct TContextoNS {
    QString PRCODIGO, VECODIGO, OCCODIGO, OPCODIGO, MEDOCUMENTO, MESERIE, OFCODIGO, CLCODIGO, MELOCAL, AOCODIGO,
        DECODIGO, CMCODIGO;
    int OPITSEQUENCIA = 0, ACCODIGO = 0, DEITSEQUENCIA = 0, ACITCODIGO = 0, MEITSEQUENCIA = 0, VEITSEQUENCIA = 0,
        CMPRSEQUENCIA = 0, CMSEQUENCIA = 0;
    QDateTime MEDATA;
};
TContextoNS& ContextoNS();
// The product of the serial-number window open now.
extern QString sProdutoNsPesquisa;

// Keys taken as the highest value plus one: when the insert meets a primary- or unique-key violation (another
// station took the number), numerar draws the next one and the post is tried again, up to `tentativas` times;
// then, with `aviso` given, the notice through MostraErro (the row stays in edit), else the server's error.
// Wraps BeforePost: call after it is set.
void NumeraAoGravar(db::Query& q, std::function<void(db::DataSet&)> numerar, int tentativas,
                    const QString& aviso = {});
