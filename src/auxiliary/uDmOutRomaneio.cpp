// Delivery manifests: the exit documents one carrier takes out on one date, each with its delivery situation; the
// document's seller hears by e-mail when a note joins a manifest or its situation changes.
#include "auxiliary/uDmOut.h"
#include "auxiliary/uDmOutCampos.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uInstrucoes.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "platform/db/FieldFormat.h"
#include "platform/report/Template.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QDateTime>
#include <utility>

namespace {

using F = db::FieldType;

const char* const romSQLNotas =
    "select it.*, cl.NOME, op.DESC_OP_NF, me.TOTAL_DOC\nfrom ACVC04ROIT it\n"
    "left join AUGC0301 cl on cl.CODIGO_CLIENTE = it.COD_CLI\nleft join AFVC0901 op on op.COD_OP = it.OPERACAO_DOC\n"
    "left join ACEM1401 me on me.DOCUMENTO = it.DOCUMENTO and me.COD_CLI = it.COD_CLI and me.SERIE_DOC = it.SERIE_DOC\n"
    "  and me.OPERACAO_DOC = it.OPERACAO_DOC and me.LOCAL_DOC = it.LOCAL_DOC and me.DATA = it.DATA";
const char* const romSQLDocumento =
    "select first 1 me.DOCUMENTO, me.COD_CLI, me.OPERACAO_DOC, me.SERIE_DOC, me.LOCAL_DOC, me.DATA, me.TOTAL_DOC,\n"
    "  cl.NOME, op.DESC_OP_NF\nfrom ACEM1401 me\nleft join AUGC0301 cl on cl.CODIGO_CLIENTE = me.COD_CLI\n"
    "left join AFVC0901 op on op.COD_OP = me.OPERACAO_DOC\nwhere me.DOCUMENTO = :DOCUMENTO";
const char* const romSQLVendedor =
    "select first 1 me.VENDEDOR_DOC, me.COD_REPRES, me.COD_PEDIDO from ACEM1401 me\n"
    "where me.DOCUMENTO = :DOCUMENTO and me.COD_CLI = :COD_CLI and me.SERIE_DOC = :SERIE_DOC\n"
    "  and me.OPERACAO_DOC = :OPERACAO_DOC and me.LOCAL_DOC = :LOCAL_DOC and me.DATA >= :DE and me.DATA < :ATE";
const char* const romSQLRel =
    "select ro.ROCODIGO, ro.FCOD, ro.RODATA, tr.FNOME as MOTORISTA, it.DOCUMENTO, it.COD_CLI, cl.ENDERECO, cl.NOME,\n"
    "  cl.CIDADE, me.VOLUME, me.DATA\nfrom ACVC04RO ro\njoin ACVC04ROIT it on it.ROCODIGO = ro.ROCODIGO\n"
    "left join AUGC0501 tr on tr.FCOD = ro.FCOD\nleft join AUGC0301 cl on cl.CODIGO_CLIENTE = it.COD_CLI\n"
    "left join ACEM1401 me on me.DOCUMENTO = it.DOCUMENTO and me.COD_CLI = it.COD_CLI and me.SERIE_DOC = it.SERIE_DOC\n"
    "  and me.OPERACAO_DOC = it.OPERACAO_DOC and me.DATA = it.DATA\norder by ro.ROCODIGO, it.ROITORDENACAO";
const char* const romSQLNotasSelecao =
    "select me.DOCUMENTO, me.COD_CLI, me.OPERACAO_DOC, cl.NOME, me.SERIE_DOC, op.DESC_OP_NF, me.DATA, me.LOCAL_DOC,\n"
    "  me.TOTAL_DOC\nfrom ACEM1401 me\nleft join AUGC0301 cl on cl.CODIGO_CLIENTE = me.COD_CLI\n"
    "left join AFVC0901 op on op.COD_OP = me.OPERACAO_DOC\nwhere 1 = 2";

const char* const romSQLSituacao = "select ASDESCRICAO from AATC01AS where ASCODIGO = :ASCODIGO";
const char* const romSQLCodigoSituacao = "select first 1 ASCODIGO from AATC01AS where ASDESCRICAO = :ASDESCRICAO";
const char* const romSQLRepresentante = "select COD_REPRES from AVEC8501 where NUMERO_PEDIDO = :NUMERO_PEDIDO";

const RegistroInstrucoes romInstrucoes{"TdmOut.Romaneio", [] {
    return QStringList{romSQLDocumento, QString(romSQLDocumento) + " and me.LOCAL_DOC = 'E1'\norder by me.DATA desc",
                       romSQLVendedor, romSQLSituacao, romSQLCodigoSituacao, romSQLRepresentante,
                       "select FOBS2 from AUGC0501 where FCOD = :FCOD"};
}};

// The unit of a manifest's deletion (its notes go first), from BeforeDelete to AfterDelete or the failure.
int romUnidadeExclusao = 0;
// The note whose situation changed: its seller hears once the note is written.
bool romAvisoSituacao = false;

QString RomSituacao(int codigo)
{
    return ConsultaOut(romSQLSituacao, {{"ASCODIGO", codigo}}).toString();
}

void RomSituacaoTexto(db::DataSet& ds)
{
    db::Field& f = ds.FieldByName("ASCODIGO");
    f.OnGetText = [](db::Field& c, QString& texto, bool) { texto = c.IsNull() ? QString() : RomSituacao(c.AsInteger()); };
    f.OnSetText = [](db::Field& c, const QString& texto) {
        if (texto.isEmpty()) {
            c.Clear();
            return;
        }
        const QVariant v = ConsultaOut(romSQLCodigoSituacao,
                                       {{"ASDESCRICAO", texto}});
        if (v.isNull())
            c.Clear();
        else
            c.SetAsInteger(v.toInt());
    };
}

} // namespace

void TdmOut::LigaRomaneio()
{
    ConectaOut({&quRomaneio, &quNotas_Romaneio, &quNotas, &quRelRomaneio, &quTransportador});

    // ---- manifests
    quRomaneio.SetSQLText("select * from ACVC04RO order by ROCODIGO");
    const QStringList colunasRO = DeclaraCamposOut(quRomaneio, {{"ROCODIGO", F::ftInteger, 0, "Código"},
                                                                {"FCOD", F::ftString, 5, "Cód. Transportador"},
                                                                {"ASCODIGO", F::ftInteger, 0, "Situação"},
                                                                {"RODATA", F::ftDateTime, 0, "Data", "dd/mm/yy"}});
    LigaGravacaoColunas(quRomaneio, usRomaneio, "ACVC04RO", colunasRO, {"ROCODIGO"});
    usRomaneio.RefreshSQL = {"select * from ACVC04RO where ROCODIGO = :ROCODIGO"};
    DeclararQuery(quRomaneio, {.aposGravar = [](db::DataSet& ds) {
                                   GravaLogOut("Alterou Romaneio", "ACVC04RO", "Cód.: " + ds.FieldByName("ROCODIGO").AsString());
                               },
                               .aposExcluir = [this](db::DataSet&) {
                                   GravaLogOut("Deletou Romaneio", "ACVC04RO", "Cód.: " + sCodigoExcluido);
                                   if (romUnidadeExclusao) {
                                       const int t = std::exchange(romUnidadeExclusao, 0);
                                       dm_.ConcluiUnidade(t);
                                   }
                               }});
    RomSituacaoTexto(quRomaneio);
    quRomaneio.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        ds.FieldByName("RODATA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    };
    quRomaneio.BeforePost = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREPOST");
        if (ds.FieldByName("FCOD").AsString().trimmed().isEmpty())
            MostraAviso(QStringLiteral("Informe o Transportador. "), true);
        dm_.ConfirmaRetendo();
    };
    NumeraNaGravacaoOut(quRomaneio, "ROCODIGO", "ACVC04RO");
    // the manifest and its notes go together or not at all
    quRomaneio.BeforeDelete = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        sCodigoExcluido = ds.FieldByName("ROCODIGO").AsString();
        romUnidadeExclusao = dm_.AbreUnidade("SP_EXCLUIROMANEIO");
        if (!dm_.ExecutaSQL("delete from ACVC04ROIT where ROCODIGO = " + QString::number(ds.FieldByName("ROCODIGO").AsInteger()))) {
            dm_.DesfazUnidade(std::exchange(romUnidadeExclusao, 0));
            throw db::EAbort();
        }
    };
    quRomaneio.OnDeleteError = [this](db::DataSet&, db::EDatabaseError&, db::DataAction&) {
        if (romUnidadeExclusao)
            dm_.DesfazUnidade(std::exchange(romUnidadeExclusao, 0));
    };
    quRomaneio.AfterScroll = [this](db::DataSet& ds) {
        CarregaNotasRomaneio(ds.IsEmpty() ? 0 : ds.FieldByName("ROCODIGO").AsInteger());
    };

    // ---- the notes of a manifest
    quNotas_Romaneio.SetSQLText(QString(romSQLNotas) + "\nwhere 1 = 2");
    const QStringList colunasIT =
        DeclaraCamposOut(quNotas_Romaneio, {{"ROITCODIGO", F::ftInteger, 0, "Código Item Romaneio"},
                                            {"ROCODIGO", F::ftInteger, 0, "Romaneio"},
                                            {"DOCUMENTO", F::ftString, 6, "Documento"},
                                            {"COD_CLI", F::ftString, 5, "Cliente"},
                                            {"SERIE_DOC", F::ftString, 2, "Série"},
                                            {"OPERACAO_DOC", F::ftString, 5, "Operação"},
                                            {"LOCAL_DOC", F::ftString, 2, "Filial"},
                                            {"DATA", F::ftDateTime, 0, "Data", "dd/mm/yy"},
                                            {"ROITMOTIVO", F::ftString, 100, "Motivo nota não entregue"},
                                            {"ROITORDENACAO", F::ftInteger, 0, "Ordenação"},
                                            {"ASCODIGO", F::ftInteger, 0, "Situação da Nota"}});
    DeclaraCamposOut(quNotas_Romaneio, {{"NOME", F::ftString, 60, "Nome Cliente"},
                                        {"DESC_OP_NF", F::ftString, 60, "Descrição Operação Nota"},
                                        {"TOTAL_DOC", F::ftFloat, 0, "Total Documento", "###,##0.00"}});
    LigaGravacaoColunas(quNotas_Romaneio, usNotas_Romaneio, "ACVC04ROIT", colunasIT, {"ROITCODIGO"});
    usNotas_Romaneio.RefreshSQL = {QString(romSQLNotas) + "\nwhere it.ROITCODIGO = :ROITCODIGO"};
    DeclararQuery(quNotas_Romaneio, {.aposGravar = [this](db::DataSet& ds) {
                                         GravaLogOut("Alterou Nota Romaneio", "ACVC04ROIT",
                                                     "Cód.: " + ds.FieldByName("ROITCODIGO").AsString());
                                         // the seller hears of a situation only once it is written
                                         if (std::exchange(romAvisoSituacao, false))
                                             AvisaVendedorRomaneio(ds, false, ds.FieldByName("ROCODIGO").AsInteger());
                                     },
                                     .aposExcluir = [](db::DataSet&) {
                                         GravaLogOut("Deletou Nota do Romaneio", "ACVC04ROIT", "Cód.: " + sCodigoExcluido);
                                     }});
    RomSituacaoTexto(quNotas_Romaneio);
    quNotas_Romaneio.FieldByName("ASCODIGO").OnChange = [](db::Field&) { romAvisoSituacao = true; };
    quNotas_Romaneio.AfterCancel = [](db::DataSet&) { romAvisoSituacao = false; };
    quNotas_Romaneio.BeforePost = [this](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREPOST");
        dm_.SalvarAlteracoes(quRomaneio);
        if (ds.State() == db::DataSetState::dsInsert && quRomaneio.Active() && !quRomaneio.IsEmpty())
            ds.FieldByName("ROCODIGO").SetAsInteger(quRomaneio.FieldByName("ROCODIGO").AsInteger());
    };
    NumeraNaGravacaoOut(quNotas_Romaneio, "ROITCODIGO", "ACVC04ROIT");
    quNotas_Romaneio.BeforeDelete = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        sCodigoExcluido = ds.FieldByName("ROITCODIGO").AsString();
    };
    quNotas_Romaneio.FieldByName("DOCUMENTO").OnChange = [this](db::Field& f) {
        if (f.AsString().trimmed().isEmpty())
            return;
        // document numbers are numbers: a typed text that is none finds no document
        bool numero = false;
        f.AsString().trimmed().toLongLong(&numero);
        if (!numero)
            return;
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quDocumentoRomaneio");
        q.SetSQLText(QString(romSQLDocumento) +
                     (dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() == 44 ? " and me.LOCAL_DOC = 'E1'" : "") +
                     "\norder by me.DATA desc");
        q.ParamByName("DOCUMENTO").SetAsString(f.AsString());
        q.Open();
        if (q.IsEmpty())
            return;
        db::DataSet& ds = f.Owner();
        for (const char* c : {"NOME", "COD_CLI", "OPERACAO_DOC", "SERIE_DOC", "DESC_OP_NF", "LOCAL_DOC", "DATA", "TOTAL_DOC"})
            ds.FieldByName(c).SetValue(q.FieldByName(c).AsVariant());
    };

    // ---- the notes selection, the documents picked and the report
    quNotas.SetSQLText(romSQLNotasSelecao);
    DeclaraCamposOut(quNotas, {{"DOCUMENTO", F::ftString, 6, "Documento"},   {"COD_CLI", F::ftString, 5, "Cliente"},
                               {"OPERACAO_DOC", F::ftString, 5, "Operação"}, {"NOME", F::ftString, 60, "Nome Cliente"},
                               {"SERIE_DOC", F::ftString, 2, "Série"},       {"DESC_OP_NF", F::ftString, 60, "Descrição Operação"},
                               {"DATA", F::ftDateTime, 0, "Data", "dd/mm/yy"}, {"LOCAL_DOC", F::ftString, 2, "Filial"},
                               {"TOTAL_DOC", F::ftFloat, 0, "Total Documento", "###,##0.00"}});
    DeclararQuery(quNotas);
    {
        auto trace = quNotas.BeforeOpen;
        quNotas.BeforeOpen = [this, trace](db::DataSet& ds) {
            dm_.CompletaQuery(static_cast<db::Query&>(ds));
            if (trace)
                trace(ds);
        };
    }
    for (const auto& [nome, tipo, tamanho] :
         {std::tuple{"DOCUMENTO", F::ftString, 6}, std::tuple{"COD_CLI", F::ftString, 5},
          std::tuple{"OPERACAO_DOC", F::ftString, 5}, std::tuple{"NOME", F::ftString, 60},
          std::tuple{"SERIE_DOC", F::ftString, 2}, std::tuple{"DESC_OP_NF", F::ftString, 60},
          std::tuple{"DATA", F::ftDateTime, 0}, std::tuple{"LOCAL_DOC", F::ftString, 2},
          std::tuple{"TOTAL_DOC", F::ftFloat, 0}, std::tuple{"ORDENACAO", F::ftInteger, 0}})
        jvNotasSelecionadas.AddField(nome, tipo, tamanho);
    jvNotasSelecionadas.FieldByName("TOTAL_DOC").DisplayFormat = "###,##0.00";
    quRelRomaneio.SetSQLText(romSQLRel);
    DeclararQuery(quRelRomaneio);
    quTransportador.SetSQLText("select FCOD, FNOME from AUGC0501 where FTIPO = 'T' order by FNOME");
    DeclaraCamposOut(quTransportador, {{"FCOD", F::ftString, 5, "Código"}, {"FNOME", F::ftString, 60, "Nome"}});
    DeclararQuery(quTransportador);
}

void TdmOut::CarregaRomaneio(int romaneio)
{
    TraceScope t("[TdmOut.CarregaRomaneio]");
    try {
        quRomaneio.Close();
        quRomaneio.SetSQLText("select * from ACVC04RO where ROCODIGO = :ROCODIGO order by rocodigo");
        quRomaneio.ParamByName("ROCODIGO").SetAsInteger(romaneio);
        quRomaneio.Open();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("carregaRomaneio", e, GetSQLtextComParametros(quRomaneio));
        MostraAviso("Falha ao abrir Romaneio\r" + TratarExcecao(e));
    }
}

void TdmOut::CarregaNotasRomaneio(int romaneio)
{
    TraceScope t("[TdmOut.CarregaNotasRomaneio]");
    quNotas_Romaneio.Close();
    quNotas_Romaneio.SetSQLText(QString(romSQLNotas) + "\nwhere it.ROCODIGO = :ROCODIGO\norder by it.ROCODIGO, it.ROITORDENACAO");
    quNotas_Romaneio.ParamByName("ROCODIGO").SetAsInteger(romaneio);
    quNotas_Romaneio.Open();
    quNotas_Romaneio.First();
}

void TdmOut::AvisaVendedorRomaneio(db::DataSet& nota, bool adicionada, int romaneio)
{
    TraceScope t("[TdmOut.AvisaVendedorRomaneio]");
    auto txt = [&nota](const char* c) { return nota.FieldByName(c).AsString(); };
    const QDateTime data = nota.FieldByName("DATA").AsDateTime();
    const QDateTime minuto(data.date(), QTime(data.time().hour(), data.time().minute()));
    db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quVendedorRomaneio");
    q.SetSQLText(romSQLVendedor);
    for (const char* c : {"DOCUMENTO", "COD_CLI", "SERIE_DOC", "OPERACAO_DOC", "LOCAL_DOC"})
        q.ParamByName(c).SetAsString(txt(c));
    q.ParamByName("DE").SetAsDateTime(minuto);
    q.ParamByName("ATE").SetAsDateTime(minuto.addSecs(60));
    q.Open();
    const QString vendedor = q.IsEmpty() ? QString() : q.FieldByName("VENDEDOR_DOC").AsString().trimmed();
    if (vendedor.isEmpty())
        return;
    const QString email =
        ConsultaOut("select FOBS2 from AUGC0501 where FCOD = :FCOD", {{"FCOD", vendedor}}).toString().trimmed();
    if (email.isEmpty())
        return;
    const QString representante =
        adicionada ? q.FieldByName("COD_REPRES").AsString()
                   : ConsultaOut(romSQLRepresentante,
                                 {{"NUMERO_PEDIDO", q.FieldByName("COD_PEDIDO").AsVariant()}})
                         .toString();
    const QString representada =
        ConsultaOut("select FNOME from AUGC0501 where FCOD = :FCOD", {{"FCOD", representante}}).toString();
    // the values are written as text of the page, not as its markup
    auto h = [](const QString& s) { return s.toHtmlEscaped(); };
    const QString corpo =
        "Documento: " + h(txt("DOCUMENTO")) + "<br>\r" + "Cliente: " + h(txt("NOME")) + "<br>\r" + "Série: " +
        h(txt("SERIE_DOC")) + "<br>\r" + "Operação: " + h(txt("DESC_OP_NF")) + "<br>\r" + "Local: " + h(txt("LOCAL_DOC")) +
        "<br>\r" + "Data: " + data.toString("dd/MM/yyyy") + "<br>\r" + "Total Documento: " +
        db::FormatFloat({}, nota.FieldByName("TOTAL_DOC").AsFloat()) + "<br>\r" + "Representada: " + h(representada) +
        "<br><br>" +
        (adicionada ? "Foi adicionado ao Romaneio " + QString::number(romaneio)
                    : "A situação deste documento foi alterada para " + h(RomSituacao(nota.FieldByName("ASCODIGO").AsInteger()))) +
        ".<br>";
    EnviaEmailHTML({email}, {}, {}, "Romaneio", corpo, corpo, {}, {});
}

std::unique_ptr<report::Report> TdmOut::RelatorioRomaneio(const QString& filtros)
{
    std::unique_ptr<report::Report> r = report::Template::Load(":/relatorios/frRomaneio.json");
    r->SetDataSet("dsRelRomaneio", &quRelRomaneio);
    r->SetDataSet("Dados Da Empresa (Out)", &dm_.quEmpresa);
    r->SetVariable("Filtros", filtros);
    return r;
}
