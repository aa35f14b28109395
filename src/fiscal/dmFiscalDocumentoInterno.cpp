// The document rules' shared helpers: fields declared as rows of data and the numbering that retries when
// another station took the number first.
#include "dmFiscalDocumentoInterno.h"
#include "core/uNumeracao.h"
#include "platform/db/Errors.h"
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace documento {

QStringList DeclaraCampos(db::DataSet& ds, const std::vector<CampoCadastro>& campos)
{
    QStringList colunas;
    for (const CampoCadastro& c : campos) {
        const QString nome = QString::fromLatin1(c.nome);
        db::Field* existente = ds.FindField(nome);    // the part may be created again on the same datasets
        db::Field& f = existente ? *existente : ds.AddField(nome, c.tipo, c.tamanho, c.tipoCampo);
        f.DisplayLabel = QString::fromUtf8(c.rotulo);
        f.Required = c.obrigatorio;
        if (c.formato)
            f.DisplayFormat = QString::fromLatin1(c.formato);
        if (c.tipoCampo == db::FieldKind::fkData)
            colunas << nome;
    }
    return colunas;
}

bool ChaveDuplicada(const std::exception& e) { return ChaveJaUsada(e); }

void NumeraComRepeticao(db::DataSet& ds, const QString& campo, std::function<int()> proximo, int tentativas)
{
    // the retries of one post: a refused number other than the one last given starts a new count
    struct Estado {
        int feitas = 0;
        int dado = 0;
    };
    auto estado = std::make_shared<Estado>();
    ds.OnPostError = [campo, proximo = std::move(proximo), tentativas, estado](db::DataSet& d, db::EDatabaseError& e,
                                                                               db::DataAction& acao) {
        if (d.State() != db::DataSetState::dsInsert || !ChaveDuplicada(e))
            return;
        db::Field& f = d.FieldByName(campo);
        if (f.AsInteger() != estado->dado)
            estado->feitas = 0;
        if (++estado->feitas >= tentativas)
            return;
        // the next number after the one refused, or after the highest stored now, whichever is higher
        estado->dado = std::max(f.AsInteger() + 1, proximo());
        f.SetAsInteger(estado->dado);
        acao = db::DataAction::daRetry;
    };
}

} // namespace documento
