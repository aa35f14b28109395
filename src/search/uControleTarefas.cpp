#include "search/uControleTarefas.h"
#include "core/uJanelasModulo.h"
#include "core/uDataMod.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/StatusPanels.h"
#include "reports/uRelatorio.h"
#include "search/uGradeLayout.h"
#include "search/uPesquisa.h"
#include "ui_uControleTarefas.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <memory>
#include <utility>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringLiteral>
#include <QWidget>
#include <initializer_list>

TfmControleTarefas* fmControleTarefas = nullptr;

namespace {

const char* const ordensControleTarefas[] = {"tabela", "usuario", "data, hora", "acao"};
const QString horaVaziaTarefas = QStringLiteral("  :  ");

const bool controleTarefasRegistrado = [] {
    RegistrarJanelaModulo("TfmControleTarefas", fmControleTarefas);
    return true;
}();

// "25:99" is no time: the search is not run
QTime HoraDigitada(const QString& texto)
{
    const QTime h = QTime::fromString(texto, "hh:mm");
    if (!h.isValid())
        MostraAviso("Hora Inválida", true);
    return h;
}

void ExigeMestreTarefas()
{
    if (!UsuarioMestre())
        MostraAviso("Opção permitida apenas para usuário administrador ", true);
}

} // namespace

QStringList SQLControleTarefas(const QString& tabela, const QString& usuario, const QString& dataInicial,
                               const QString& dataFinal, const QString& horaInicial, const QString& horaFinal,
                               const QString& acao, int ordem)
{
    if (horaInicial != horaVaziaTarefas)
        HoraDigitada(horaInicial);
    if (horaFinal != horaVaziaTarefas)
        HoraDigitada(horaFinal);
    QStringList sql{"select * from ArqLog where not(usuario is null) "};
    if (!tabela.isEmpty())
        sql << " and tabela containing " + StrToSQL(tabela.toUpper());
    if (!usuario.isEmpty())
        sql << " and usuario containing " + StrToSQL(usuario.toUpper());
    const QString datas = dmGlobal->AdicionaFiltro("data", dataInicial, dataFinal, db::FieldType::ftDateTime, "F");
    if (!datas.isEmpty())
        sql << datas;
    if (horaInicial != horaVaziaTarefas)
        sql << " and hora >= :horai";
    if (horaFinal != horaVaziaTarefas)
        sql << " and hora <=:horaf";
    if (!acao.isEmpty())
        sql << " and (acao Containing " + StrToSQL(acao) + " or observacao Containing " + StrToSQL(acao) + ")";
    sql << QString("order by ") + ordensControleTarefas[ordem >= 0 && ordem < 4 ? ordem : 0];
    return sql;
}

QString ArquivoBackupControleTarefas(const QDateTime& quando)
{
    // a second backup in the same minute must not replace the first
    const QString base = QDir(sCaminhoSistema).filePath("ct" + quando.toString("ddMMyyhhmm"));
    QString nome = base;
    for (int n = 2; QFile::exists(nome); ++n)
        nome = base + "_" + QString::number(n);
    return nome;
}

TfmControleTarefas::TfmControleTarefas(QWidget* parent) : ui::Form("fmControleTarefas", parent)
{
    Ui::TfmControleTarefas u;
    u.setupUi(this);
    edTabela = u.edTabela;
    edUser = u.edUser;
    edAcao = u.edAcao;
    mdDatai = u.mdDatai;
    mdDataF = u.mdDataF;
    mdHorai = u.mdHorai;
    mdHoraF = u.mdHoraF;
    rgOrdem = u.rgOrdem;
    itensOrdem = {u.rbTabela, u.rbUsuario, u.rbDataHora, u.rbAcao};
    dbgdTarefas = u.dbgdTarefas;
    bbPesquisa = u.bbPesquisa;
    bbImprimir = u.bbImprimir;
    bbexcluitudo = u.bbexcluitudo;
    Excluir = u.Excluir;
    bbSair = u.bbSair;
    sbInfo = u.sbInfo;
    AutoPlace = false;
    DefaultCloseAction = ui::CloseAction::caFree;
    SetStayOnTop(true);
    DefaultButton = bbPesquisa;
    for (ui::MaskEdit* h : {mdHorai, mdHoraF})
        h->SetEditMask("!99:99;1;_");
    sbInfo->AddPanel(150);
    sbInfo->AddPanel(50);
    BindFields({&dmGlobal->quLaco});
    dbgdTarefas->ReadOnly = true;
    dbgdTarefas->SetRowSelect(true);
    struct Coluna { const char* campo; const char* titulo; int largura; };
    for (const Coluna& c : {Coluna{"DATA", "Data", 54}, Coluna{"HORA", "Hora", 56}, Coluna{"USUARIO", "Usuário", 113},
                            Coluna{"ACAO", "Ação", -1}, Coluna{"OBSERVACAO", "Observação", -1},
                            Coluna{"TABELA", "Tabela", -1}})
        dbgdTarefas->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
    mdDataF->SetDate(QDate::currentDate());
    mdDatai->SetDate(QDate::currentDate().addDays(-30));
    ui::OnClick(bbPesquisa, this, [this] { bbPesquisaClick(); });
    ui::OnClick(bbImprimir, this, [this] { bbImprimirClick(); });
    ui::OnClick(bbexcluitudo, this, [this] { bbexcluitudoClick(); });
    ui::OnClick(Excluir, this, [this] { ExcluirClick(); });
    ui::OnClick(bbSair, this, [this] { bbSairClick(); });
}

void TfmControleTarefas::SetOrdem(int item)
{
    if (item >= 0 && item < itensOrdem.size())
        itensOrdem[item]->setChecked(true);
}

void TfmControleTarefas::bbPesquisaClick()
{
    ui::BusyCursor ampulheta;
    int ordem = 0;
    for (int i = 0; i < itensOrdem.size(); ++i)
        if (itensOrdem[i]->isChecked())
            ordem = i;
    db::Query& q = dmGlobal->quLaco;
    const QStringList sql = SQLControleTarefas(edTabela->text(), edUser->text(), mdDatai->Text(), mdDataF->Text(),
                                               mdHorai->Text(), mdHoraF->Text(), edAcao->text(), ordem);
    q.Close();
    q.SQL = sql;
    if (mdHorai->Text() != horaVaziaTarefas)
        q.ParamByName("horai").SetAsTime(QTime::fromString(mdHorai->Text(), "hh:mm"));
    if (mdHoraF->Text() != horaVaziaTarefas)
        q.ParamByName("horaf").SetAsTime(QTime::fromString(mdHoraF->Text(), "hh:mm"));
    q.Open();
    if (db::Field* f = q.FindField("hora")) {
        f->EditMask = "!99:99:99;1;_";
        f->DisplayFormat = "hh:mm:ss";
    }
    if (db::Field* f = q.FindField("data")) {
        f->EditMask = "!99/99/99;1;_";
        f->DisplayFormat = "dd/mm/yy";
    }
    dbgdTarefas->SetDataSet(&q);
}

std::unique_ptr<TqrRelatorio> RelatorioControleTarefas(db::DataSet& q)
{
    auto r = std::make_unique<TqrRelatorio>();
    if (!q.Name.isEmpty())
        r->SetDataSet(q.Name, &q);
    r->FindBand("qrbnRegistros")->DataSet = &q;
    r->FindObject("qrlaTitulo")->Text = "Controle de Tarefas";
    r->FindObject("qrlaNomeSistema")->Text = "Uso Geral";
    r->FindObject("qrlaNomePrograma")->Text = "Pct01";
    struct Par { const char* titulo; const char* campo; double esquerda, largura; };
    int i = 1;
    for (const Par& p : {Par{"Data", "data", 0, 18}, Par{"Hora", "hora", 19, 16}, Par{"Usuário", "usuario", 36, 30},
                         Par{"Ação", "acao", 67, 60}, Par{"Observação", "observacao", 128, 62}}) {
        report::ReportObject* l = r->FindObject(QString("QRLabel%1").arg(i));
        report::ReportObject* t = r->FindObject(QString("QRDBText%1").arg(i));
        ++i;
        if (!l || !t)
            continue;
        l->Text = QString::fromUtf8(p.titulo);
        t->DataSetName = q.Name;
        t->DataField = p.campo;
        for (report::ReportObject* o : {l, t}) {
            o->Enabled = true;
            o->Left = p.esquerda;
            o->Width = p.largura;
        }
    }
    return r;
}

void TfmControleTarefas::bbImprimirClick()
{
    std::unique_ptr<report::Report> relatorio = RelatorioControleTarefas(dmGlobal->quLaco);
    MostrarRelatorio(relatorio, false, true, true);
}

void TfmControleTarefas::bbexcluitudoClick()
{
    ExigeMestreTarefas();
    ui::BusyCursor ampulheta;
    // the backup holds every row the statement deletes, not only the rows of the last search
    db::Query& e = dmGlobal->quExec;
    e.Close();
    e.SetSQLText("select * from arqlog order by id_sequencia");
    e.Open();
    UltimoBackup = ArquivoBackupControleTarefas(QDateTime::currentDateTime());
    const bool gravado = dmGlobal->GeraTexto(e, UltimoBackup, 2, 10, true);
    e.Close();
    if (!gravado)
        MostraAviso("Não foi possível gravar a cópia de segurança " + UltimoBackup, true);
    e.SetSQLText("delete from arqlog");
    e.ExecSQL();
    dmGlobal->IBTransaction1.CommitRetaining();
    dmGlobal->GravaLog(IbUserName, "deletou TODOS REGISTROS de controle de tarefa", "", "ARQLOG", QDate::currentDate(),
                       QTime::currentTime());
    MostraAviso("Exclusão executada com sucesso!");
}

void TfmControleTarefas::ExcluirClick()
{
    ExigeMestreTarefas();
    db::Query& q = dmGlobal->quLaco;
    if (!q.Active() || q.IsEmpty())
        return;
    const QString sequencia = QString::number(q.FieldByName("ID_SEQUENCIA").AsLargeInt());
    {
        ui::BusyCursor ampulheta;
        db::Query& e = dmGlobal->quExec;
        e.Close();
        e.SetSQLText("Select * from arqlog where id_sequencia = " + sequencia);
        e.Open();
        UltimoBackup = ArquivoBackupControleTarefas(QDateTime::currentDateTime());
        const bool gravado = dmGlobal->GeraTexto(e, UltimoBackup, 2, 10, true);
        e.Close();
        if (!gravado)
            MostraAviso("Não foi possível gravar a cópia de segurança " + UltimoBackup, true);
        e.SetSQLText("delete from arqlog where id_sequencia = " + sequencia);
        e.ExecSQL();
        dmGlobal->IBTransaction1.CommitRetaining();
        bbPesquisaClick();
    }
    MostraAviso("Exclusão executada com sucesso!");
}

void TfmControleTarefas::FormClose(ui::CloseAction& action)
{
    dmGlobal->quLaco.Close();
    // released now: the next opening builds a fresh window even before this one is deleted
    if (fmControleTarefas == this)
        fmControleTarefas = nullptr;
    action = ui::CloseAction::caFree;
}

// ---------------------------------------------------------------- the last 30 changes

namespace {

struct ColunaTarefa {
    const char* campo;
    const char* titulo;
    int largura;
};

// The grid window over quTmp while one list shows; the previous window comes back afterwards.
void MostraUltimasAlteracoes(const QStringList& sql, int largura, std::initializer_list<ColunaTarefa> colunas,
                             const QString& layout)
{
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.SQL = sql;
    q.Open();
    dmGlobal->SetaMascaraField(q);
    TfmPesquisa* anterior = fmPesquisa;
    QPointer<TfmPesquisa> f = new TfmPesquisa();
    fmPesquisa = f;
    f->SetDataSet(&q);
    f->SetCaption("Últimas Alterações");
    f->SetClientSize(largura, f->height());
    f->dbgdPesquisa->ReadOnly = true;
    f->dbgdPesquisa->SetRowSelect(true);
    for (const ColunaTarefa& c : colunas)
        f->dbgdPesquisa->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
    if (!layout.isEmpty()) {
        f->tpdTipoCorrente = tpdControleTarefaChave;
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, true, layout);
    }
    f->ShowModal();
    if (f && !layout.isEmpty())
        SalvarConfiguracaoDBGridComNome(*f->dbgdPesquisa, false, layout);
    q.Close();
    if (f)
        delete f.data();
    fmPesquisa = anterior;
}

QStringList SQLUltimasAlteracoes(const QString& colunas, const QString& tabela, const QString& chave,
                                 const QString& extra, bool comChave)
{
    QStringList sql{"Select First 30 " + colunas + " from ArqLog Where (Tabela) CONTAINING " +
                    StrToSQL(tabela.toUpper()) + extra};
    if (comChave && !chave.trimmed().isEmpty())
        sql << "and chave = " + StrToSQL(chave);
    sql << "Order By Data Desc, Hora Desc";
    return sql;
}

} // namespace

void MostrarControleTarefasTabela(const QString& tabela)
{
    TraceScope t("[MostrarControleTarefasTabela]");
    MostraUltimasAlteracoes(SQLUltimasAlteracoes("Data, Hora, Usuario, Acao, OBSERVACAO", tabela, {}, {}, false), 500,
                            {{"Data", "Data", 50}, {"Hora", "Hora", 50}, {"Usuario", "Usuário", 100},
                             {"Acao", "Ação", 250}, {"OBSERVACAO", "Observação", 250}},
                            {});
}

void MostrarControleTarefasTabelaComChave(const QString& tabela, const QString& chave, const QString& extra)
{
    TraceScope t("[MostrarControleTarefasTabelaComChave]");
    MostraUltimasAlteracoes(SQLUltimasAlteracoes("Data, Hora, Usuario, Acao, OBSERVACAO", tabela, chave, extra, true),
                            500,
                            {{"Data", "Data", 50}, {"Hora", "Hora", 50}, {"Usuario", "Usuário", 100},
                             {"Acao", "Ação", 150}, {"OBSERVACAO", "Observação", 250}},
                            "fmPesquisa_ControleTarefaChave");
}

void MostrarControleTarefasTabelaComFuncao(const QString& tabela, const QString& chave, const QString& extra)
{
    TraceScope t("[MostrarControleTarefasTabelaComFuncao]");
    MostraUltimasAlteracoes(
        SQLUltimasAlteracoes("Data, Hora, Usuario, Acao, FUNCAO, OBSERVACAO", tabela, chave, extra, true), 700,
        {{"Data", "Data", 50}, {"Hora", "Hora", 50}, {"Usuario", "Usuário", 100}, {"Funcao", "Função", 150},
         {"Acao", "Ação", 200}, {"OBSERVACAO", "Observação", 250}},
        "fmPesquisa_ControleTarefaFuncao");
}
