#pragma once
// The dynamic registration window: a table's user-defined fields (definition rows of AUGC90CY) shown for one
// record of a register window, or a whole registration of its own browsed, edited and printed as a form or
// as an editable grid, its controls built at run time from the definitions.
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QFrame;
class QKeyEvent;
class QPushButton;
class QResizeEvent;
class QWidget;
namespace ui {
class DBGrid;
}

class TfmFormDinamica;
extern TfmFormDinamica* fmFormDinamica;
extern QString sNomeTabelaCorrente, sNomeCampoChave;
extern bool bIncrementaChave, bConfirmaGravacao;
extern ui::DBGrid* dbgdTmp;

class TfmFormDinamica final : public ui::Form {
public:
    explicit TfmFormDinamica(QWidget* parent = nullptr);
    ~TfmFormDinamica() override;

    db::Query quDinamico, quTmp;
    db::UpdateSQL usDinamico;
    QWidget* paCentral = nullptr;
    QFrame* paBotoesPadrao = nullptr;
    QPushButton *bbnovo = nullptr, *bbSalvar = nullptr, *bbRelatorio = nullptr, *bbAnterior = nullptr,
                *bbProx = nullptr, *bbPesquisar = nullptr, *bbCancelar = nullptr, *bbExcluir = nullptr,
                *bbSair = nullptr;
    bool bModoGrid = false;
    QStringList Chaves, TitulosChaves;

    void CreatorPreparaField();
    void FormWizard(QWidget* painel, bool botoes);
    void CriarGridCadastro();
    void TrazDefault(db::DataSet& ds);
    void CarregarFoto(const QString& campo);
    void FecharQueryDinamica();
    void bbSalvarClick();
    void bbPesquisarClick();
    // The definition code of a column: "CY" columns by their 3rd to 11th characters, others by CYNOMEFISICO.
    QString CodigoDoCampo(const QString& coluna) const;

protected:
    bool FormKeyDown(QKeyEvent* event) override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Ajusta();
    QString DevolveDescricaoCampoChave(const QString& campo) const;
    std::vector<std::unique_ptr<db::Query>> listas_;   // the lookup boxes' lists
    QSet<QString> camposFoto_;
};

// Steps 1-17 of the opening; modal unless the screen-customisation mode is on (then the caller's action ends).
void AbrirFormDinamica(const QString& tabela, const QStringList& chaves, const QStringList& titulos,
                       const QStringList& valores, bool botoes);
// The registrations of one system; true when one was confirmed (and opened).
bool AbrePesquisaDraveCreator(const QString& sistema);
// Field rows of every table with pre-defined values ("DBCOMBO") or a lookup ("DBLOOK"); 0 when the count fails.
int ContaDataControl(const QString& tipo);
