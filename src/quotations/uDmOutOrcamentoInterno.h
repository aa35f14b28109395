#pragma once
// What the quotation sources share inside the folder: the field rows and the statements built from them.
#include "quotations/dmOrcamento.h"
#include "platform/db/db.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace orcamento {

enum OpcaoCampo : unsigned {
    Obrigatorio = 1,
    SoLeitura = 2,
    NaoGravado = 4,   // joined or computed by the select: never written
    Calculado = 8,    // filled by the dataset's OnCalcFields
};

struct Campo {
    const char* nome;
    db::FieldType tipo;
    int tamanho = 0;
    const char* rotulo = "";
    unsigned opcoes = 0;
    const char* formato = "";
    const char* formatoEdicao = "";
    const char* mascara = "";
    const char* origem = "";   // select expression of a joined or computed column
};

const std::vector<Campo>& CamposCabecalho();   // AVEC85OR, its carried columns and its joins
const std::vector<Campo>& CamposItem();        // AVEC85ORIT, carried, joined, computed and calculated
QStringList ColunasGravadas(const std::vector<Campo>& campos);
void DeclaraCampos(db::DataSet& ds, const std::vector<Campo>& campos);
QString SelecaoCabecalho();    // without WHERE and ORDER BY
QString OrdemCabecalho();
QString SelecaoItem(const QString& estoque, const QString& estoqueLocal);
// The item and weight aggregates of a revision's totals (parameters :N and :R).
QString SQLSomasItens(bool semCancelados, bool semColecao);
QString SQLPesos(bool semCancelados);
// Each item's IPI of a revision, one row per item (same parameters and filters as the item aggregate), and their
// sum in whole cents, each item rounded to the cent first.
QString SQLIPIItens(bool semCancelados, bool semColecao);
double SomaIPIItens(db::Query& q);
// The customer read of the header's customer check (parameter :CODIGO).
QString SQLCliente(bool codigoNumerico);

// The joined and computed fields of an open dataset are never required (the engine marks an alias of a key
// column so).
void SoltaJuntas(db::DataSet& ds, const std::vector<Campo>& campos);
// The display and edit texts of the coded header fields.
void LigaTextosCodigo(db::DataSet& ds);

inline const char* const tagCarrega = "[CarregaOrcamento]";
inline const char* const avisoUltimaRevisao = "Alterações permitidas apenas na última revisão";

// A company option of the open company record, trimmed and in upper case.
QString Opcao(const char* nome);

// A field handler switched off for a scope and always switched on again.
template <class Fn>
class Desligado {
public:
    explicit Desligado(Fn& fn) : fn_(fn), guardado_(std::exchange(fn, nullptr)) {}
    ~Desligado() { fn_ = std::move(guardado_); }
    Desligado(const Desligado&) = delete;
    Desligado& operator=(const Desligado&) = delete;
private:
    Fn& fn_;
    Fn guardado_;
};
using Mudanca = std::function<void(db::Field&)>;
using Edicao = std::function<void(db::Field&, const QString&)>;

} // namespace orcamento
