#pragma once
// The company subsystem's part of the data module: the rules of the company record quEmpresa (branch
// choice, session folders, the branch's processing company) and of the processing companies quEmpProc,
// the branch question for the sibling packages and the logged-in user's row.
#include "core/uDataMod.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TdmAdmin : public TdmParte {
public:
    explicit TdmAdmin(TdmGlobal& dm) : dm_(dm) {}
    ~TdmAdmin() override;   // leaves the data module's datasets without the rules of this part
    // Wires the rules of quEmpresa, quEmpProc and their fields.
    void DataModuleCreate(TdmGlobal& dm) override;

    // ---- company record (one EA row per branch; the session works on one)
    void quEmpresaBeforeOpen(db::DataSet& ds);
    void quEmpresaAfterOpen(db::DataSet& ds);
    // Asks which branch among the EA rows meeting the condition (constant text of the caller beginning
    // with " and "); the CODIGO chosen, "" when the question was closed.
    QString SelecionaFilial(const QString& mensagem, const QString& condicao);
    // Reopens QuUsuario on the AUGC01USER row of the connection's current user.
    void AbreUsuarioLogado();

    // ---- posting the company record (its parameters' rules, the checks, the change reasons)
    // At each opening: the texts of the parameters, the change rules of their fields and usEmpresa.
    void LigarRegrasEmpresa(db::DataSet& ds);
    void quEmpresaBeforePost(db::DataSet& ds);
    void quEmpresaAfterPost(db::DataSet& ds);
    void quEmpresaAfterCancel(db::DataSet& ds);
    // The record's update object, by CODIGO, over the columns the opening found.
    db::UpdateSQL usEmpresa;

    // ---- processing companies (AUGC01PA; the active one stays open in quEmpProc)
    void quEmpProcBeforeOpen(db::DataSet& ds);
    void quEmpProcAfterOpen(db::DataSet& ds);
    void quEmpProcNewRecord(db::DataSet& ds);
    void quEmpProcBeforePost(db::DataSet& ds);
    void quEmpProcAfterPost(db::DataSet& ds);
    void quEmpProcBeforeDelete(db::DataSet& ds);
    void quEmpProcAfterDelete(db::DataSet& ds);
    // Callers that give quEmpProc a statement of their own switch the station file's rule off while they
    // open it (the per-branch opening, the processing companies window).
    bool bRegraAberturaEmpProc = true;
    // ---- branch enabling (AUGC02HL rows through QuHabFilial)
    void QuHabFilialBeforePost(db::DataSet& ds);
    void QuHabFilialAfterOpen(db::DataSet& ds);

    // The update object of quEmpProc, by PACODIGO.
    db::UpdateSQL usEmpProc;

private:
    void EscolheFilial(db::Query& q);
    void AbreEmpresaProcessadaFilial(const QString& filial);
    void ConfiguraCamposEmpProc(db::DataSet& ds);
    void PreparaEmpProc(TdmGlobal& dm);
    void PreparaHabFilial(TdmGlobal& dm);
    int tentativasHabFilial_ = 0;
    TdmGlobal& dm_;
    QString sEmpProcExcluida;
    struct Alteracao {
        QString campo, antigo, novo;
    };
    QList<Alteracao> alteracoesEmpresa_;   // taken at the check before the post, asked about after it   // "code/name" of the row being deleted, for its audit row
};

// The part of dmGlobal (nullptr when there is no data module or it was made without its parts).
TdmAdmin* dmAdmin();

// Exported for the sibling packages: the branch question of dmGlobal ("" without a data module).
QString SelecionaFilial(const QString& mensagem, const QString& condicao);
// Reopens quEmpProc on one processing company; its opening rule still runs (in station and branch modes
// an existing "EmpProcA.ini" decides the row).
void CarregaEmpresaProcessada(const QString& codigo);

// The texts of a coded column of AUGC01PA, in their order (empty for a column without codes).
QStringList TextosEmpProc(const QString& coluna);

// The station file of the active processing company: "[Empresa_Processada_Ativa_Estação_Local]" and the code.
QString ArquivoEmpresaProcessadaAtiva();
bool GravaEmpresaProcessadaAtiva(const QString& codigo);
// Line 2 of the station file as a code; nullopt when the file or the line is missing or not a number.
std::optional<int> EmpresaProcessadaAtivaEstacao();

// The branches in which a record is enabled: a check list of every branch whose ticks and unticks are
// stored at once. tipo is one of "P" product, "F" partner, "C" customer, "X" cash-flow account, "T" term
// table, "L" stock location, "O" operation; any other opens nothing.
void HabFilialInsDel(const QString& tipo, const QString& chave);

// The company subsystem's after-connect steps (AbrirEmpresa, Permissoes, AbreUsuarioLogado); the part
// registers them at start-up, tests that clear the steps register them again.
void RegistrarEtapasAdmin();
// One dated upgrade step by name, committed; a failure is traced and told, never raised. The print set-up
// items seed their layouts with it before the window opens.
void ExecutarPassoAtualizacao(const QString& passo);
