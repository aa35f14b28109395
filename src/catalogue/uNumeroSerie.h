#pragma once
// "Números de Série do Produto": the picker of one product's serial numbers. It may first register new numbers
// for a document, lists the latest row of each number, lets the user add, edit, delete and select them, and
// answers how many were selected and their numbers as a quoted list. Answers the Mor3Out70 entry of the same
// name and is exported under its plain name.
#include "platform/ui/Form.h"
#include <QPair>
#include <QString>
#include <memory>

namespace Ui { class TfmNumeroSerie; }
namespace ui { class DBGrid; }
namespace db { class Query; class UpdateSQL; }

// The 18 parameters of the picker, in the callers' order.
struct ParametrosNumerosSerie {
    QString status;          // 1  only numbers whose latest row has it; "" any
    QString produto;         // 2
    QString condicao;        // 3  " and ..." written by the calling code, appended unchanged
    QString pedido;          // 4
    QString ordemCompra;     // 5
    QString ordemProducao;   // 6
    QString textoExtra;      // 7
    int ordemServico = 0;    // 8
    int numeroExtra = 0;     // 9
    QString lista;           // 10 out: the selected numbers, quoted, ", " between
    bool qualquerStatus = false;   // 11
    int registrar = 0;       // 12 new numbers to register first
    QString documento, cliente, operacao, serie, filial;   // 13–17
    bool automatico = false; // 18
    static ParametrosNumerosSerie DeLista(const QVariantList& a);
};

// The count selected; -1 when the window had nothing to list; 0 for a blank product.
int SelecionaNumerosSerie(ParametrosNumerosSerie& p);
// Parameters 7 and 9 of the last call (text, number as decimal text): kept beside the context, read by no routine.
QPair<QString, QString>& ContextoNSExtra();
// Registers that many new numbers for the context's product (the next free ones, status "D").
void InserirNumerosSerie(int quantidade);

class TfmNumeroSerie final : public ui::Form {
public:
    explicit TfmNumeroSerie(QWidget* parent = nullptr);
    ~TfmNumeroSerie() override;
    ui::DBGrid& Grade();
    db::Query& Consulta();
    int Carrega();                      // the listing; the row count
    void ConstroiResultado();           // the count and list of the selected rows
    QString status, condicao, lista;
    bool qualquerStatus = false;
    int quantidade = 0;

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::TfmNumeroSerie> ui_;
    std::unique_ptr<db::Query> quConsulta;
    std::unique_ptr<db::UpdateSQL> usConsulta;
    bool resultadoFeito_ = false;
};
extern TfmNumeroSerie* fmNumeroSerie;

// The plain export for the sibling packages: UTF-8 texts; the list is a caller's buffer of `capacidade` bytes
// (in: the list given, out: the selected numbers); when it is too small nothing is written into it and
// `necessaria` (when given) receives the bytes needed, the terminating zero included.
extern "C" int SelecionaNumerosSerie(const char* status, const char* produto, const char* condicao,
                                   const char* pedido, const char* ordemCompra, const char* ordemProducao,
                                   const char* textoExtra, int ordemServico, int numeroExtra, char* lista,
                                   int capacidade, bool qualquerStatus, int registrar,
                                   const char* documento, const char* cliente, const char* operacao,
                                   const char* serie, const char* filial, bool automatico,
                                   int* necessaria);
