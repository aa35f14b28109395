// The maintenance window's change-log tab: a trigger per table that writes a row into AUGCLOG whenever one
// of the chosen columns changes, generated from a fixed template, read back and dropped again. A table name
// reaches the statements only when it names an existing user table.
#include "principal/uBancoDados.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include "schema/Esquema.h"
#include "schema/upgrade/Atualizacao.h"
#include "schema/catalogue/registros_alteracao.h"
#include "prompts/uAutorizacao.h"
#include "ui_uBancoDados.h"
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <initializer_list>
#include <exception>
#include <memory>

namespace {

std::unique_ptr<db::Query> Consulta(const QString& sql)
{
    auto q = std::make_unique<db::Query>(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quLogTabela");
    q->SetSQLText(sql);
    return q;
}

// The stored source of a trigger; empty when there is none.
QString FonteTrigger(const QString& nome, bool* existe = nullptr)
{
    auto q = Consulta("select rdb$trigger_source from rdb$triggers where rdb$trigger_name = :N");
    q->ParamByName("N").SetAsString(nome);
    q->Open();
    if (existe)
        *existe = !q->IsEmpty();
    const QString fonte = q->IsEmpty() ? QString() : q->Fields(0).AsString();
    q->Close();
    return fonte;
}

bool TabelaDeUsuario(const QString& nome)
{
    auto q = Consulta("select 1 from rdb$relations where rdb$relation_name = :N and coalesce(rdb$system_flag, 0) = 0 "
                      "and rdb$view_blr is null");
    q->ParamByName("N").SetAsString(nome);
    q->Open();
    const bool ok = !q->IsEmpty();
    q->Close();
    return ok;
}

// "*text*" on one text field, as the lists' filter buttons and the table search apply it.
void FiltraContendo(db::DataSet& ds, const char* campo, const QString& texto)
{
    ds.SetFiltered(false);
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        ds.OnFilterRecord = nullptr;
        return;
    }
    const QString nome = QString::fromLatin1(campo);
    ds.OnFilterRecord = [nome, t](db::DataSet& d) { return d.FieldByName(nome).AsString().contains(t, Qt::CaseInsensitive); };
    ds.SetFiltered(true);
}

void Acrescenta(db::DataSet& destino, const QString& campo, const QString& tipo)
{
    destino.Append();
    destino.FieldByName("Campo").SetAsString(campo);
    destino.FieldByName("Tipo").SetAsString(tipo);
    destino.Post();
}

// The current row of one list moved to the other.
void Move(db::DataSet& de, db::DataSet& para)
{
    if (!de.Active() || de.IsEmpty())
        return;
    Acrescenta(para, de.FieldByName("Campo").AsString(), de.FieldByName("Tipo").AsString());
    de.Delete();
}

} // namespace

QString TfmBancoDados::TipoCampoLog(const db::Field& f)
{
    if (f.Required)
        return "PK";
    switch (f.DataType) {
    case db::FieldType::ftSmallint:
    case db::FieldType::ftInteger:
        return "I";
    case db::FieldType::ftFloat:
        return "F";
    case db::FieldType::ftDateTime:
        return "DT";
    case db::FieldType::ftDate:
        return "D";
    case db::FieldType::ftTime:
        return "T";
    case db::FieldType::ftBlob:
    case db::FieldType::ftMemo:
        return "B";
    default:
        return "S";
    }
}

QString TfmBancoDados::CamposDoTriggerLog(const QString& fonte)
{
    QString resto = fonte, lista;
    for (int i = resto.indexOf("new."); i >= 0; i = resto.indexOf("new.")) {
        resto = resto.mid(i);
        const int branco = resto.indexOf(' ');
        const QString peca = (branco < 0 ? resto : resto.left(branco + 1)).trimmed();
        resto = branco < 0 ? QString() : resto.mid(branco + 1);
        const QString campo = peca.mid(4);
        if (!lista.contains(campo))
            lista += (lista.isEmpty() ? "" : ", ") + campo;
    }
    return lista;
}

QString TfmBancoDados::ScriptTriggerLog(const QString& tabela, const QList<QPair<QString, QString>>& campos)
{
    const QString t = tabela.toUpper();
    QStringList l{" SET TERM ^ ;",
                  " CREATE OR ALTER TRIGGER " + t + "_LOG FOR " + t,
                  " ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10 AS ",
                  " DECLARE VARIABLE V_OPERACAO CHAR(1);",
                  " DECLARE VARIABLE V_INSERE CHAR(1);",
                  " DECLARE VARIABLE V_ALTERACAO VARCHAR(20000);",
                  " begin  ",
                  "   /*Criacao automatica via sistema para controle de alteracoes*/ ",
                  "   IF (INSERTING) Then  ",
                  "       V_OPERACAO = 'I'; ",
                  "   ELSE  ",
                  "   IF (UPDATING) Then  ",
                  "       V_OPERACAO = 'U'; ",
                  "   ELSE  ",
                  "   IF (DELETING) Then ",
                  "       V_OPERACAO = 'D'; ",
                  "",
                  "   V_ALTERACAO = '';",
                  "   V_INSERE = '';",
                  "   IF (V_OPERACAO IN ('I','U','D') ) THEN ",
                  "   begin"};
    const QString fim = "||ASCII_CHAR(13)||ASCII_CHAR(10);";
    for (const auto& [f, tipo] : campos) {
        if (tipo == "PK") {
            const QString k = StrToSQL("PK: " + f + ":");
            l << "         IF (INSERTING) Then  "
              << "            V_ALTERACAO=V_ALTERACAO || " + k + " || new." + f + " " + fim
              << "         ELSE  " << "         IF (UPDATING) Then  " << "         BEGIN  "
              << "            if (new." + f + " <> old." + f + ") then "
              << "                V_ALTERACAO=V_ALTERACAO || " + k + " || old." + f + " ||' -> '|| new." + f + " " + fim
              << "            ELSE  "
              << "                V_ALTERACAO=V_ALTERACAO || " + k + " || old." + f + " || ASCII_CHAR(13)||ASCII_CHAR(10);"
              << "         END  " << "         ELSE  " << "         IF (DELETING) Then  "
              << "            V_ALTERACAO=V_ALTERACAO || " + k + " || old." + f + " || ASCII_CHAR(13)||ASCII_CHAR(10);";
        } else {
            const QString n = StrToSQL(f + ":");
            l << "      if ((INSERTING) or (DELETING) or (coalesce(new." + f + ",'') <> coalesce(old." + f + ",''))) then "
              << "      begin" << "         V_INSERE='S';" << "         IF (INSERTING) Then  "
              << "            V_ALTERACAO=V_ALTERACAO || " + n + " || ' -> '|| coalesce(new." + f + ",'') " + fim
              << "         ELSE  " << "         IF (UPDATING) Then  "
              << "            V_ALTERACAO=V_ALTERACAO || " + n + " || coalesce(old." + f + ",'') ||' -> '|| coalesce(new." +
                     f + ",'') " + fim
              << "         ELSE  " << "         IF (DELETING) Then  "
              << "            V_ALTERACAO=V_ALTERACAO || " + n + " || coalesce(old." + f + ",'') ||' -> '" + fim
              << "      end";
        }
    }
    l << "      IF ( V_INSERE = 'S') Then "
      << "      Begin "
      << "         insert into AUGCLOG (LOGTABELA, LOGALTERACAO, LOGDATAALTERACAO, LOGID, LOGUSUARIOALTERACAO) "
      << "         values (" + StrToSQL(t) + ", :V_ALTERACAO, current_timestamp, :V_OPERACAO, current_user); "
      << "      end" << "   end" << "end^ ";
    return l.join('\r') + "\r" + " SET TERM ; ^";
}

void TfmBancoDados::LigarAbaLog()
{
    for (db::MemTable* m : {&JvCamposDisponiveis, &JvCamposSelecionados}) {
        m->AddField("Campo", db::FieldType::ftString, 100);
        m->AddField("Tipo", db::FieldType::ftString, 2);
        m->CreateDataSet();
    }
    mtTabelas.AddField("TABELA", db::FieldType::ftString, 63);
    mtTabelas.AddField("LOG", db::FieldType::ftBoolean);
    mtTabelas.AddField("LOG_DESC", db::FieldType::ftString, 3, db::FieldKind::fkCalculated);
    mtTabelas.OnCalcFields = [](db::DataSet& ds) {
        ds.FieldByName("LOG_DESC").SetAsString(ds.FieldByName("LOG").AsBoolean() ? "Sim" : "Não");
    };
    mtTabelas.CreateDataSet();
    mtTabelas.SetIndexFieldNames("TABELA");
    ui_->dbgdTabelas->AddColumn("TABELA", "Tabela", 250);
    ui_->dbgdTabelas->AddColumn("LOG_DESC", "LOG Ativo", 70);
    for (ui::DBGrid* g : {ui_->dbgdCamposDisponiveis, ui_->dbgdCamposSelecionados, ui_->dbgdTabelas}) {
        g->ReadOnly = true;
        g->SetRowSelect(true);
    }
    ui::OnClick(ui_->EdTabelaBotao, this, [this] { EdTabelaButtonClick(); });
    ui::Connect(ui_->EdTabela, &QLineEdit::textChanged, this, [this](const QString&) { EdTabelaChange(); });
    ui::OnClick(ui_->BtCarregar, this, [this] { BtCarregarClick(); });
    ui::OnClick(ui_->BtCriar, this, [this] { BtCriarClick(); });
    ui::OnClick(ui_->bbExcluiTrigger, this, [this] { bbExcluiTriggerClick(); });
    ui::OnClick(ui_->BtSeleciona, this, [this] { BtSelecionaClick(); });
    ui::OnClick(ui_->BtDisponibiliza, this, [this] { BtDisponibilizaClick(); });
    ui::OnClick(ui_->BtFiltroDisponiveis, this,
                [this] { FiltraContendo(JvCamposDisponiveis, "Campo", ui_->EdFiltroDisponiveis->text()); });
    ui::OnClick(ui_->BtFiltroSelecionados, this,
                [this] { FiltraContendo(JvCamposSelecionados, "Campo", ui_->EdFiltroSelecionados->text()); });
    ui::OnClick(ui_->bbPesqTab, this, [this] { bbPesqTabClick(); });
    ui::OnClick(ui_->bbTabOk, this, [this] { bbTabOkClick(); });
    ui::OnClick(ui_->bbTabCancela, this, [this] { grpTabelasExit(); });
    ui_->dbgdTabelas->OnDblClick = [this] { bbTabOkClick(); };
    ui_->dbgdCamposDisponiveis->OnDblClick = [this] { Move(JvCamposDisponiveis, JvCamposSelecionados); };
    ui_->dbgdCamposSelecionados->OnDblClick = [this] {
        if (JvCamposSelecionados.Active() && !JvCamposSelecionados.IsEmpty() &&
            JvCamposSelecionados.FieldByName("Tipo").AsString() != "PK")
            Move(JvCamposSelecionados, JvCamposDisponiveis);
    };
}

void TfmBancoDados::EdTabelaButtonClick()
{
    try {
        mtTabelas.EmptyTable();
        auto q = Consulta("select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 "
                          "and trim(rdb$relation_name) <> 'AUGCLOG'");
        q->Open();
        for (; !q->Eof(); q->Next()) {
            mtTabelas.Append();
            mtTabelas.FieldByName("TABELA").SetAsString(q->Fields(0).AsString().trimmed());
            mtTabelas.FieldByName("LOG").SetAsBoolean(false);
            mtTabelas.Post();
        }
        q->Close();
        // a trigger named table + "_LOG" marks its table; the part after the first "_" must be exactly LOG
        q = Consulta("select trim(rdb$trigger_name) from rdb$triggers");
        q->Open();
        for (; !q->Eof(); q->Next()) {
            const QString nome = q->Fields(0).AsString().trimmed();
            const int i = nome.indexOf('_');
            if (i < 0 || nome.mid(i + 1) != "LOG")
                continue;
            if (mtTabelas.Locate("TABELA", nome.left(i))) {
                mtTabelas.Edit();
                mtTabelas.FieldByName("LOG").SetAsBoolean(true);
                mtTabelas.Post();
            }
        }
        q->Close();
        mtTabelas.First();
        if (!mtTabelas.IsEmpty()) {
            ui_->grpTabelas->setVisible(true);
            grpTabelasEnter();
            ui_->dbgdTabelas->setFocus();
        }
    } catch (const std::exception& e) {
        Log("[TfmBancoDados.EdTabelaButtonClick]", e.what());
    }
}

void TfmBancoDados::grpTabelasEnter()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->pnTopoLog, ui_->grpDisponiveis, ui_->grpSelecionados,
                                                      ui_->BtSeleciona, ui_->BtDisponibiliza})
        w->setEnabled(false);
}

void TfmBancoDados::grpTabelasExit()
{
    ui_->grpTabelas->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->pnTopoLog, ui_->grpDisponiveis, ui_->grpSelecionados,
                                                      ui_->BtSeleciona, ui_->BtDisponibiliza})
        w->setEnabled(true);
}

void TfmBancoDados::bbPesqTabClick() { FiltraContendo(mtTabelas, "TABELA", ui_->edPesqTab->text()); }

void TfmBancoDados::bbTabOkClick()
{
    if (mtTabelas.Active() && !mtTabelas.IsEmpty())
        ui_->EdTabela->setText(mtTabelas.FieldByName("TABELA").AsString());
    grpTabelasExit();
    BtCarregarClick();
}

void TfmBancoDados::EdTabelaChange() { ui_->bbExcluiTrigger->setEnabled(false); }

void TfmBancoDados::BtCarregarClick()
{
    const QString tabela = ui_->EdTabela->text().trimmed();
    if (tabela.toUpper() == "AUGCLOG" || !TabelaDeUsuario(tabela.toUpper())) {
        MostraAviso("Tabela inválida");
        return;
    }
    bool existe = false;
    const QString fonte = FonteTrigger(tabela + "_LOG", &existe);
    if (existe)
        ui_->bbExcluiTrigger->setEnabled(true);
    const QString vigiados = CamposDoTriggerLog(fonte);
    auto q = Consulta(" select first 1 *  from " + tabela.toUpper() + " where 1=1 ");
    q->Open();
    for (db::MemTable* m : {&JvCamposDisponiveis, &JvCamposSelecionados}) {
        FiltraContendo(*m, "Campo", {});
        m->EmptyTable();
    }
    for (int i = 0; i < q->FieldCount(); ++i) {
        const db::Field& f = q->Fields(i);
        const QString tipo = TipoCampoLog(f);
        // the watched list is searched as a text, as the stored trigger names them
        const bool selecionado = tipo == "PK" || vigiados.contains(f.FieldName);
        Acrescenta(selecionado ? JvCamposSelecionados : JvCamposDisponiveis, f.FieldName, tipo);
    }
    q->Close();
    JvCamposDisponiveis.First();
    JvCamposSelecionados.First();
}

namespace {

// Every row of one list whose kind is the one typed moves to the other list; "PK" rows only when asked.
void MoveDoTipo(db::MemTable& de, db::MemTable& para, bool comChave)
{
    QString tipo;
    if (!Seleciona1Texto("Digite o Tipo", "Tipo:", tipo))
        return;
    tipo = tipo.trimmed().toUpper();
    if (tipo == "PK" && !comChave)
        return;
    for (de.First(); !de.Eof();) {
        if (de.FieldByName("Tipo").AsString() == tipo)
            Move(de, para);
        else
            de.Next();
    }
}

} // namespace

void TfmBancoDados::BtSelecionaClick() { MoveDoTipo(JvCamposDisponiveis, JvCamposSelecionados, false); }

void TfmBancoDados::BtDisponibilizaClick() { MoveDoTipo(JvCamposSelecionados, JvCamposDisponiveis, true); }

void TfmBancoDados::BtCriarClick()
{
    const QString tabela = ui_->EdTabela->text().trimmed();
    if (tabela.toUpper() == "AUGCLOG" || !TabelaDeUsuario(tabela.toUpper())) {
        MostraAviso("Tabela inválida");
        return;
    }
    schema::Esquema e(schema::ContextoDmGlobal(*dmGlobal));
    if (e.ExisteTabela("AUGCLOG") != schema::Existencia::Sim)
        schema::CriarTabelaAUGCLOG(e);
    QList<QPair<QString, QString>> campos;
    FiltraContendo(JvCamposSelecionados, "Campo", {});
    for (JvCamposSelecionados.First(); !JvCamposSelecionados.Eof(); JvCamposSelecionados.Next())
        campos << qMakePair(JvCamposSelecionados.FieldByName("Campo").AsString(),
                            JvCamposSelecionados.FieldByName("Tipo").AsString());
    // ASCII_CHAR is built into the servers this runs on: declaring the old library function would hide it
    dmGlobal->IBTransaction1.CommitRetaining();
    const bool ok = dmGlobal->ExecutaScriptSQL(ScriptTriggerLog(tabela, campos));
    dmGlobal->IBTransaction1.CommitRetaining();
    if (ok)
        MostraAviso("Operação efetuada com sucesso.");
    else
        MostraAviso("Não foi possível criar o trigger de log da tabela " + tabela.toUpper() + ".");
}

void TfmBancoDados::bbExcluiTriggerClick()
{
    if (MostraPergunta("Confirma exclusão de trigger?", {"Sim", "Não"}) != "Sim")
        return;
    ui_->bbExcluiTrigger->setEnabled(false);
    ExcluiTrigger(ui_->EdTabela->text().trimmed() + "_LOG");
    dmGlobal->IBTransaction1.CommitRetaining();
    BtCarregarClick();
}

void TfmBancoDados::ExcluiTrigger(const QString& nome)
{
    bool existe = false;
    FonteTrigger(nome.toUpper(), &existe);
    if (!existe) {
        Log("[TfmBancoDados.ExcluiTrigger]", "trigger inexistente: " + nome);
        return;
    }
    dmGlobal->ExecutaSQL("DROP TRIGGER " + nome.toUpper());
}
