// The hot keys of the main window: diagnostics for everyone, tools for master users.
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "principal/uMenuPrincipal.h"
#include "principal/uPrincipal.h"
#include "shared/uPrincipalLog.h"
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "platform/db/db.h"
#include "platform/os/Protect.h"
#include "platform/ui/Interaction.h"
#include "schema/upgrade/Manutencao.h"
#include "platform/os/os.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include "search/uPesquisaLembretes.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <optional>
#include <utility>
#include <QGuiApplication>
#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>
#include <QAbstractItemView>
#include <QKeySequence>
#include <QString>

namespace {

void UsuariosConectados(TfmPrincipal&)
{
    QString texto;
    InfoUsuariosConectado(texto);
    sAuxiliarGeral = texto;
    MostraAviso(sAuxiliarGeral);
}

void AlternarLogArquivo(TfmPrincipal&)
{
    bGravaLog = !bGravaLog;
    MostraAviso(bGravaLog ? "Log de ARQUIVO ativado!" : "Log de ARQUIVO desativado.");
}

void AlternarLogSQL(TfmPrincipal&)
{
    bDetectarErroSQL = !bDetectarErroSQL;
    MostraAviso(bDetectarErroSQL ? "Log de SQL ativado!" : "Log de SQL desativado.");
}

// A number as the default decimal text ("1234,5").
QString TextoNumero(double v)
{
    return QString::number(v, 'g', 15).replace('.', ',');
}

void VerificaArredondamento(TfmPrincipal&)
{
    rAuxiliarGeral = 0;
    if (!SelecionaValorNumerico("Valor", "Valor", rAuxiliarGeral))
        return;
    MostraAviso("Arredondamento numérico: " + TextoNumero(Trunc2Casas(rAuxiliarGeral)));
    MostraAviso("Arredondamento monetário: " + TextoNumero(Arredonda2Monetario(rAuxiliarGeral)));
}

void ContasReceberDoVendedor(TfmPrincipal&)
{
    VerificaVendedorContasReceber(IbUserName);
}

void AlternarDraveControl(TfmPrincipal& janela)
{
    janela.ttDraveControlPressionado = !janela.ttDraveControlPressionado;
    if (QAction* a = janela.Acao("ttDraveControl"))
        a->setChecked(janela.ttDraveControlPressionado);
    janela.ttDraveControlClick();
}

const char* TipoCampo(db::FieldType tipo)
{
    switch (tipo) {
    case db::FieldType::ftString: return "String";
    case db::FieldType::ftFixedChar: return "FixedChar";
    case db::FieldType::ftSmallint: return "Smallint";
    case db::FieldType::ftInteger: return "Integer";
    case db::FieldType::ftLargeint: return "Largeint";
    case db::FieldType::ftFloat: return "Float";
    case db::FieldType::ftBCD: return "BCD";
    case db::FieldType::ftDate: return "Date";
    case db::FieldType::ftTime: return "Time";
    case db::FieldType::ftDateTime: return "DateTime";
    case db::FieldType::ftMemo: return "Memo";
    case db::FieldType::ftBlob: return "Blob";
    case db::FieldType::ftBoolean: return "Boolean";
    default: return "Unknown";
    }
}

// The data module's query of a table: the first registered one whose statement reads it first.
db::Query* ConsultaDaTabela(const QString& tabela)
{
    const QRegularExpression de("\\bfrom\\s+" + QRegularExpression::escape(tabela) + "\\b",
                                QRegularExpression::CaseInsensitiveOption);
    for (db::DataSet* ds : dmGlobal->DataSetsRegistrados())
        if (auto* q = dynamic_cast<db::Query*>(ds); q && q->FieldCount() > 0 && de.match(q->SQLText()).hasMatch())
            return q;
    return nullptr;
}

} // namespace

void GeraDicionarioDados()
{
    TraceScope t("[TdmGlobal.GeraDicionarioDados]");
    if (!bGerarDicionarioDados || !dmGlobal)
        return;
    const QString pasta = sCaminhoSistema + "Entidade/";
    QDir().mkpath(pasta);
    int arquivos = 0;
    for (const QString& descricao : CarregarTabelas()) {
        const QString tabela = RetornarNomeTabelas(descricao).trimmed().toUpper();
        db::Query* q = tabela.isEmpty() ? nullptr : ConsultaDaTabela(tabela);
        if (!q)
            continue;
        QStringList linhas{"Entidade: " + tabela + " - " + descricao};
        for (int i = 0; i < q->FieldCount(); ++i) {
            const db::Field& f = q->Fields(i);
            linhas << QString("%1;%2;%3;%4;%5")
                          .arg(f.Caption(), f.FieldName, TipoCampo(f.DataType))
                          .arg(f.Size)
                          .arg(f.Required ? "S" : "N");
        }
        if (GravarLinhasArquivo(pasta + tabela + ".txt", linhas))
            ++arquivos;
    }
    t(QString("%1 arquivos em %2").arg(arquivos).arg(pasta));
}

void UpdateSQLGeraTexto()
{
    TraceScope t("[TdmGlobal.UpdateSQLGeraTexto]");
    if (!dmGlobal)
        return;
    QString senha;
    if (!SelecionaSenha("Senha", "Senha de segurança", senha))
        return;
    const QByteArray palavra = dm::Configuracao(schema::CHAVE_SENHA_ZERAR_VERSAO).toString().toUtf8();
    if (palavra.isEmpty() || !os::ConstantTimeEquals(senha.toUtf8(), palavra))
        return;
    const std::optional<QString> nome = ui::interaction().PromptText("Nome UpdateSQL", "Informe nome do updatesql:");
    if (!nome || nome->trimmed().isEmpty())
        return;
    // an update object is its query's ("usVenda" of quVenda); the query's own name finds it too
    const QString procurado = nome->trimmed().toUpper();
    db::Query* achada = nullptr;
    for (db::DataSet* ds : dmGlobal->DataSetsRegistrados()) {
        auto* q = dynamic_cast<db::Query*>(ds);
        if (!q || !q->UpdateObject)
            continue;
        const QString proprio = q->Name.trimmed().toUpper();
        if (proprio == procurado || (proprio.startsWith("QU") && "US" + proprio.mid(2) == procurado)) {
            achada = q;
            break;
        }
    }
    if (!achada) {
        MostraAviso("UpdateSQL \"" + nome->trimmed() + "\" não encontrado.");
        return;
    }
    const db::UpdateSQL& u = *achada->UpdateObject;
    const QString base = sCaminhoSistema + nome->trimmed();
    for (const auto& [sufixo, texto] : {std::pair{"_Del.sql", &u.DeleteSQL}, std::pair{"_Ref.sql", &u.RefreshSQL},
                                        std::pair{"_Ins.sql", &u.InsertSQL}, std::pair{"_Upd.sql", &u.ModifySQL}})
        if (!GravarLinhasArquivo(base + sufixo, *texto))
            MostraErro("Não foi possível gravar o arquivo " + base + sufixo + ".");
    MostraAviso("Operação efetuada com sucesso!", true);
}

namespace {

void DicionarioDados(TfmPrincipal&)
{
    bGerarDicionarioDados = true;
    GeraDicionarioDados();
}

void ExportaUpdateSQL(TfmPrincipal&) { UpdateSQLGeraTexto(); }

// The master user's typed query. It runs on the read-only transaction, so that nothing it says can
// write, whatever passes the word filter.
void ConsultaDigitada(TfmPrincipal&)
{
    TraceScope t("[TfmPrincipal.ConsultaDigitada]");
    QString sql;
    if (!Seleciona1Texto("SQL", "Informe o SQL:", sql))
        return;
    const QString maiusculo = sql.toUpper();
    if (maiusculo.contains("DELETE") || maiusculo.contains("UPDATE") || maiusculo.contains("DROP"))
        MostraErro("Sem Permissão");
    if (!dmGlobal)
        return;
    db::Query& q = dmGlobal->QuTransSel;
    db::ClosedOnExit fecha(q);
    q.Close();
    q.SetSQLText(sql);
    try {
        q.Open();
    } catch (const std::exception& e) {
        MostraErro("Falha ao realizar pesquisa:\r" + TratarExcecao(e));
    }
    if (q.FieldCount() == 0)
        MostraAviso("Retorno:\r(a instrução não retornou colunas)");
    else
        MostraAviso("Retorno:\r" + (q.Eof() ? QString() : q.Fields(0).AsString()));
}

// Where the version report finds a file of the Windows names on this platform: the name itself, else the
// host program without ".exe", or "lib<package>.so" for a package.
QString ArquivoDeVersao(const QString& nome)
{
    QString caminho = ArquivoPrograma(nome);
    if (QFileInfo::exists(caminho))
        return caminho;
    const QFileInfo info(nome);
    const QString sufixo = info.suffix().toLower();
    if (sufixo == "exe")
        caminho = ArquivoPrograma(info.completeBaseName());
    else if (sufixo == "bpl")
        caminho = ArquivoPrograma("lib" + info.completeBaseName() + ".so");
    return QFileInfo::exists(caminho) ? caminho : QString();
}

void RelatorioVersoes(TfmPrincipal&)
{
    QString texto = "Versão Firebird:\r" + QString(12, ' ') + (dmGlobal ? dmGlobal->VersaoServidor() : QString()) +
                    "\r" + "Dialeto do Banco de Dados:" + QString::number(dmGlobal ? dmGlobal->DialetoBanco() : 0) +
                    "\r\r" + "Versão dos arquivos atuais:";
    auto linha = [&](const QString& arquivo, const QString& rotulo, bool opcional) {
        const QString caminho = ArquivoDeVersao(arquivo);
        if (caminho.isEmpty()) {
            // a missing package used to leave the whole report unshown
            if (!opcional)
                texto += "\r" + rotulo + "não encontrado";
            return;
        }
        texto += "\r" + rotulo + QFileInfo(caminho).lastModified().toString("dd/MM/yy hh:mm:ss");
    };
    linha("Sistema.Exe", " Sistema.Exe:   ", false);
    linha("Mor3Ug70.bpl", " Mor3Ug70.Bpl:  ", false);
    for (const char* pacote : {"Mor3Age70", "Mor3Aut70", "Mor3Cep70", "Mor3Cli70", "Mor3Cpr70", "Mor3Ctb70",
                               "Mor3Cte70", "Mor3Cxa70", "Mor3Fat70", "Mor3Fol70", "Mor3For70", "Mor3NFC70",
                               "Mor3NFe70", "Mor3NFS70", "Mor3Out70", "Mor3Pat70", "Mor3Prd70", "Mor3Pro70",
                               "Mor3Rep70", "Mor3Tec70", "Mor3Tra70"})
        linha(QString(pacote) + ".bpl", " " + QString(pacote) + ".Bpl: ", false);
    linha("DravePreview.exe", " DravePreview.Exe:  ", true);
    linha("DraveCreator.exe", " DraveCreator.Exe:  ", true);
    linha("AtuMor3.exe", " AtuMor3.Exe:  ", true);
    MostraAviso(texto);
}

QString DataEmpresa(const char* campo)
{
    if (!dmGlobal || !dmGlobal->quEmpresa.Active())
        return {};
    const db::Field* f = dmGlobal->quEmpresa.FindField(campo);
    return f && !f->IsNull() ? f->AsDateTime().toString("dd/MM/yyyy") : QString();
}

void FusoHorarioEPastas(TfmPrincipal&)
{
    QString situacao;
    const QString fuso = RetornarFusoHorario(ParametroEmpresa("ESTADO"), situacao);
    MostraAviso("Fuso Horário(" + situacao + "):" + fuso + "\r" + "     - Início:    " +
                DataEmpresa("UGHORAVERAOINI") + "\r" + "     - Fim:    " + DataEmpresa("UGHORAVERAOFIM") + "\r" +
                "*Atualizado em:" + DataEmpresa("UGDATADRAVE") + "\r" + "\r" + "Caminho Configurações:" + "\r" +
                "     - DrvDev:    " + sCaminhoDrvDev + "\r" + "     - Dbgd:      " + sCaminhoDbgd + "\r" +
                "     - DrvCtr:    " + sCaminhoDrvCtr + "\r" + "     - MorRel:    " + sCaminhoMorRel + "\r" +
                "     - Boletos:    " + sCaminhoBoleto + "\r" + "     - Repositório de Dados:     " +
                ParametroEmpresa("UGREPOSITORIODADOS") + "\r" + "     - ACINF(E):   " + sCaminhoAcinf);
}

// The grid window of the parameter change log (the generic pick-list window's layout for it).
class TfmLogParametros final : public ui::Form {
public:
    explicit TfmLogParametros(db::DataSet& dados) : ui::Form("fmPesquisa")
    {
        SetCaption("Log de Parametros");
        CloseOnEscape = true;
        dbgdPesquisa = new ui::DBGrid(&dados, this);
        dbgdPesquisa->setObjectName("dbgdPesquisa");
        const struct {
            const char* campo;
            const char* titulo;
            int largura;
        } colunas[] = {{"LPDATAMODIFICACAO", "Data", 100}, {"LPUSUARIO", "Usuário", 100}, {"LPFILIAL", "Filial", 30},
                       {"LPCAMPO", "Parametro", 150},       {"LPOLDVALUE", "Antes", 100},   {"LPNEWVALUE", "Depois", 100},
                       {"LPMOTIVO", "Motivo", 350}};
        for (const auto& c : colunas)
            dbgdPesquisa->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
        dbgdPesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
        Add(dbgdPesquisa, 1);
        resize(910, 480);
    }
    ui::DBGrid* dbgdPesquisa;
};

void LogParametros(TfmPrincipal&)
{
    if (!dmGlobal)
        return;
    db::Query& q = dmGlobal->quTmp;
    q.Close();
    q.EnableControls();
    q.SetSQLText("select LPCODIGO, LPFILIAL, LPCAMPO, LPOLDVALUE, LPNEWVALUE, LPMOTIVO, LPUSUARIO, LPDATAMODIFICACAO\n"
                 "from EALOGPARAMS\norder by LPDATAMODIFICACAO desc");
    q.Open();
    q.First();
    TfmLogParametros janela(q);
    janela.ShowModal();
}

void CheckListImplantacao(TfmPrincipal&);

// the trace reader is the module's own window: no need to go round the auxiliary package
void JanelaDoLog(TfmPrincipal&)
{
    MostraPrincipalLog();
}

struct TeclaDef {
    int tecla;
    Qt::KeyboardModifiers modificadores;
    bool mestre;
    void (*acao)(TfmPrincipal&);
};

const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
const TeclaDef kTeclas[] = {
    {Qt::Key_B, ctrl, false, UsuariosConectados},
    {Qt::Key_Q, ctrl, false, AlternarLogArquivo},
    {Qt::Key_1, ctrl, false, VerificaArredondamento},
    {Qt::Key_R, ctrl, false, ContasReceberDoVendedor},
    {Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier, true, AlternarDraveControl},
    {Qt::Key_D, ctrl, true, DicionarioDados},
    {Qt::Key_U, ctrl, true, ExportaUpdateSQL},
    {Qt::Key_E, ctrl, true, AlternarLogSQL},
    {Qt::Key_S, ctrl, true, ConsultaDigitada},
    {Qt::Key_V, ctrl, false, RelatorioVersoes},
    {Qt::Key_Y, ctrl, false, FusoHorarioEPastas},
    {Qt::Key_P, ctrl, true, LogParametros},
    {Qt::Key_L, ctrl, true, JanelaDoLog},
    {Qt::Key_I, ctrl, true, CheckListImplantacao},
};

// ---------------------------------------------------------------- the implementation checklist

struct ItemCheckList {
    const char* texto;
    std::function<bool(db::DataSet& ea)> cumprido;
    const char* configuracao = nullptr;   // the company switch that lists it (NFE, NFSE, GNRE) and its table
    const char* tabela = nullptr;
    const char* coluna = nullptr;
};

QString Campo(db::DataSet& ea, const char* nome)
{
    const db::Field* f = ea.FindField(nome);
    return f ? f->AsString() : QString();
}

bool Um(db::DataSet& ea, const char* nome, std::initializer_list<const char*> valores)
{
    const QString v = Campo(ea, nome);
    for (const char* x : valores)
        if (v == x)
            return true;
    return false;
}

const std::vector<ItemCheckList>& ItensCheckList()
{
    static const std::vector<ItemCheckList> itens = {
        {"Boletos Novos (UGBOLETODIFERENTE=\"A\" ou \"V\");", [](db::DataSet& e) { return Um(e, "UGBOLETODIFERENTE", {"A", "V"}); }},
        {"CNAB Novos (UGBOLETODIFERENTE=\"V\");", [](db::DataSet& e) { return Um(e, "UGBOLETODIFERENTE", {"V"}); }},
        {"Repositório de Dados (UGREPOSITORIODADOS<>\"\");", [](db::DataSet& e) { return !Campo(e, "UGREPOSITORIODADOS").isEmpty(); }},
        {"Usuário por Grupo (UGPERMISSAOMENU=\"G\");", [](db::DataSet& e) { return Um(e, "UGPERMISSAOMENU", {"G"}); }},
        {"Tela de Contagem de Produtos Nova (PRCONTAGEM=\"P\" ou \"V\");", [](db::DataSet& e) { return Um(e, "PRCONTAGEM", {"P", "V"}); }},
        {"Stored Procedure CMV (UGCALCULOCMVSP=\"S\");", [](db::DataSet& e) { return Um(e, "UGCALCULOCMVSP", {"S"}); }},
        {"Stored Procedure Custo Médio (I_CE=\"P\");", [](db::DataSet& e) { return Um(e, "I_CE", {"P"}); }},
        {"Configuração NF-e pelo Banco de Dados;", nullptr, "NFE", "EANFE", "NFEFILIAL"},
        {"Lançamentos Contábeis Correlacionados (CAD_UN_PLF=\"C\");", [](db::DataSet& e) { return Um(e, "CAD_UN_PLF", {"C"}); }},
        {"Regras Fiscais (NFBLOQUEARUFOPERACAO=\"R\" ou \"V\");", [](db::DataSet& e) { return Um(e, "NFBLOQUEARUFOPERACAO", {"R", "V"}); }},
        {"Operação Por Item na Conversão (LFOPERACAOITEM=\"O\");", [](db::DataSet& e) { return Um(e, "LFOPERACAOITEM", {"O"}); }},
        {"Operação Por Item na Nota (NFCALCULAPORITEM=\"S\");", [](db::DataSet& e) { return Um(e, "NFCALCULAPORITEM", {"S"}); }},
        {"Local de Estoque (LOCALESTOQUE=\"S\" e PRSALVARPOSICAO=\"S\" e NFOBRIGARLOCAL=\"S\");",
         [](db::DataSet& e) {
             return Um(e, "LOCALESTOQUE", {"S"}) && Um(e, "PRSALVARPOSICAO", {"S"}) && Um(e, "NFOBRIGARLOCAL", {"S"});
         }},
        {"Controle de Fatura Novo (UGCONTROLEFATURA=\"S\");", [](db::DataSet& e) { return Um(e, "UGCONTROLEFATURA", {"S"}); }},
        {"Configuração NFS-e pelo Banco de Dados;", nullptr, "NFSE", "EANFSE", "NFSEFILIAL"},
        {"Configuração GNRE pelo Banco de Dados;", nullptr, "GNRE", "EAGNRE", "GNREFILIAL"},
    };
    return itens;
}

bool TamanhoPedido20(const char* tabela)
{
    return dmGlobal->CarregaNumeroInteiro("f.RDB$FIELD_LENGTH", "RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                                          "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE",
                                          QString("where r.RDB$RELATION_NAME = '%1' and "
                                                  "r.RDB$FIELD_NAME = 'NUMERO_PEDIDO'").arg(tabela)) == 20;
}

// The installation's checklist access code: a setting holding the code's salted hash.
bool CodigoCheckListConfere(const QString& digitado)
{
    const QString guardado = os::ReadSettingString("Principal/CodigoCheckList").trimmed();
    return !guardado.isEmpty() && os::VerifyPassword(digitado, guardado);
}

void CheckListImplantacao(TfmPrincipal&)
{
    TraceScope t("[TfmPrincipal.CheckListImplantacao]");
    QString senha;
    if (!SelecionaSenha("Senha", "Senha", senha) || !CodigoCheckListConfere(senha) || !dmGlobal)
        return;
    QString itens, cumpridos;
    auto item = [&](const QString& texto, bool cumprido) {
        itens += texto;
        if (cumprido)
            cumpridos += texto + "\n";
    };
    item("Firebird 2.5;", dmGlobal->VersaoServidor().contains("Firebird 2.5"));
    item("Número do Pedido com 20 Caracteres;", TamanhoPedido20("AVEC8501") && TamanhoPedido20("AVEC85IT"));
    db::Query& ea = dmGlobal->quTmp;
    ea.Close();
    ea.SetSQLText("select * from EA order by CODIGO");
    ea.Open();
    for (ea.First(); !ea.Eof(); ea.Next()) {
        const QString codigo = Campo(ea, "CODIGO");
        item("***Filial " + codigo + " - " + Campo(ea, "NOME").trimmed() + ";", false);
        for (const ItemCheckList& i : ItensCheckList()) {
            if (i.configuracao) {
                if (ParametroEmpresa(i.configuracao) != "S")
                    continue;
                item(QString::fromUtf8(i.texto),
                     !dmGlobal->CarregaDado(i.coluna, i.tabela, QString("where %1 = %2").arg(i.coluna, StrToSQL(codigo)),
                                            &dmGlobal->quExec)
                          .isEmpty());
            } else {
                item(QString::fromUtf8(i.texto), i.cumprido(ea));
            }
        }
    }
    ea.Close();
    SelecionaListaCheck(tpCheckListManual, "CheckList Implantação", " Parametrizações ", itens,
                        cumpridos.split('\n', Qt::SkipEmptyParts), "CLP");
}

} // namespace

bool TfmPrincipal::TeclaAtalho(int tecla, Qt::KeyboardModifiers modificadores)
{
    // Ctrl alone means no Shift, no Alt, and no mouse button held
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    for (const TeclaDef& d : kTeclas) {
        if (d.tecla != tecla || d.modificadores != modificadores)
            continue;
        if (d.mestre && !UsuarioMestre())
            continue;
        TraceScope t("[TfmPrincipal.FormKeyDown]");
        t(QKeySequence(int(modificadores) | tecla).toString());
        d.acao(*this);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the screen-customisation button

void TfmPrincipal::ttDraveControlClick()
{
    TraceScope t("[TfmPrincipal.ttDraveControlClick]");
    if (!UsuarioMestre()) {
        t("Não é Usuário Mestre");
        return;
    }
    const QString modo = Param("DRAVECONTROL");
    if (modo != "S" && modo != "P") {
        ttDraveControlPressionado = false;
        if (QAction* a = Acao("ttDraveControl"))
            a->setChecked(false);
        MostraErro("DraveControl não está em uso. Verifique parâmetros da empresa!");
    }
    bModoDraveControlAtivo = ttDraveControlPressionado;
    MostraAviso(bModoDraveControlAtivo ? "Modo de Configuração de Telas do DraveControl Ativado!"
                                       : "Modo de Configuração de Telas do DraveControl Desativado!");
    if (!dmGlobal)
        return;
    if (bModoDraveControlAtivo) {
        ui::BusyCursor ampulheta;
        dmGlobal->CarregarConfiguracaoJanela(this, true);
    } else {
        dmGlobal->DesativarDraveControlControle(this);
        dmGlobal->SalvarConfiguracaoJanela(this);
    }
}
