#pragma once
// What the small registers of the auxiliary module share: the buttons of a one-dataset register found by their
// names, the search that loads one record, the layout restored on creation and saved on closing, and the
// activation and deactivation of a window that stays on top.
#include "platform/ui/Form.h"
#include "search/uPesquisaGeralTipos.h"
#include <QEvent>
#include <QString>
#include <functional>
#include "platform/db/db.h"

namespace db { class DataSet; class Query; }

// A register window: its class, caption, dataset, what creation loads, and its search (kind, answer column,
// loader of the chosen code).
struct CadastroOut {
    const char* classe;
    const char* legenda;
    std::function<db::Query&()> dados;
    std::function<void()> aoCriar;
    TTipoPesquisa pesquisa;
    const char* campoPesquisa;
    std::function<void(const QString&)> carrega;
};
// The registers' rows; the class names are the registered window classes.
const CadastroOut& CadastroOutDe(const QString& classe);

class TfmCadastroOut : public ui::Form {
public:
    TfmCadastroOut(const QString& nome, const QString& classe, QWidget* parent = nullptr);
    db::Query& Dados() const;

    void bbNovoClick();
    void sbPesquisarClick();
    // Saves pending changes first, then moves.
    void MoverRegistro(bool proximo);

protected:
    // After setupUi: binds the controls, links the buttons that exist (bbNovo, bbSalvar, bbCancelar, bbExcluir,
    // bbSair, sbAnt, sbProx, sbPesquisar), restores the layout and runs what creation loads.
    void Prepara(const QList<db::DataSet*>& outros = {});
    virtual void FormActivate();
    virtual void FormDeactivate() {}
    virtual QWidget* PrimeiroCampo() { return nullptr; }
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool event(QEvent* e) override;
    // Puts the dataset in edit when it is not already.
    void Edita();
    const CadastroOut& cadastro_;
};

// Runs its routine when the dataset's current row changes (moved, opened, refetched) or, with `campo` given, when
// that field of the current row changes.
class AoMudarRegistro final : public db::DataSetObserver {
public:
    AoMudarRegistro(db::DataSet& ds, std::function<void()> rotina, QString campo = {});
    void DataChanged(db::DataSet& ds, db::DataEvent evento, db::Field* campo) override;

private:
    std::function<void()> rotina_;
    QString campo_;
};
// True when the data module and the parts the windows read exist (a window test may create a window without).
bool ModuloOutPronto();
// True while the dataset is being inserted or edited.
bool EmEdicaoOut(db::DataSet& ds);
// The partner search of the registers: the flag from UGRECUPERAPESQ; the code when confirmed and of the kind,
// else the notice (through MostraErro) when of another kind, else "".
QString PrestadorDoTipo(const QString& tipo, const QString& aviso);
// The click of a label that opens what its main-menu item opens.
void LegendaAbreItem(QWidget* legenda, const QString& item);
