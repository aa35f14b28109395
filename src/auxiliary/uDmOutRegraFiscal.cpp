// Fiscal rules: the rule headers, their items by destination state (with the operation made from a rule
// item's rates), the tax conditions, the rules by fiscal classification, the operations by state and by product
// and the operation of a product per branch, kept in the shape the tax lookup of a document item reads.
#include "auxiliary/uDmOut.h"
#include "core/uChaves.h"
#include "core/uContextoNS.h"
#include "core/uDrvDev.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace {

struct CampoFiscal {
    const char* nome;
    db::FieldType tipo;
    int tamanho;
    const char* rotulo;
};
using F = db::FieldType;

const CampoFiscal camposOpReg[] = {
    {"ORCODIGO", F::ftInteger, 0, "Código"},
    {"ORDESCRICAO", F::ftString, 100, "Descrição"},
    {"ORUFORIGEM", F::ftString, 2, "UF Origem"},
    {"ORID", F::ftString, 1, "Identificador"},
    {"FLCODIGO", F::ftFloat, 0, "Código Classificação Fiscal"},
    {"ORFILIALORIGEM", F::ftString, 2, "Filial Origem"},
};
const CampoFiscal camposOpRegIt[] = {
    {"ORITSEQUENCIA", F::ftInteger, 0, "Sequência"},
    {"ORCODIGO", F::ftInteger, 0, "Código Regra"},
    {"ORITUFDESTINO", F::ftString, 2, "UF Destino"},
    {"OFCODIGO", F::ftString, 5, "Código Operação"},
    {"OFCODIGOENTRADA", F::ftString, 5, "Código Operação Entrada"},
    {"OFCODIGOFISICA", F::ftString, 5, "Código Operação Pessoa Física"},
    {"ORITICMS", F::ftFloat, 0, "% ICMS"},
    {"ORITICMSSUBST", F::ftFloat, 0, "% ICMS Subst."},
    {"ORITICMSSUBSTBASE", F::ftFloat, 0, "% Base Subst. ICMS"},
    {"MGCODIGO", F::ftString, 3, "Código Mensagem"},
    {"DESC_OP_NF", F::ftString, 60, "Descrição Operação"},
};
const CampoFiscal camposOpRegCT[] = {
    {"ORCTCODIGO", F::ftInteger, 0, "Código"},
    {"ORCTDESCRICAO", F::ftString, 50, "Descrição"},
    {"PXCODIGO", F::ftInteger, 0, "Cód. Fx. Preço"},
    {"PXDESCRICAO", F::ftString, 50, "Faixa de Preço"},
};
const CampoFiscal camposOpRegCF[] = {
    {"ORCFCODIGO", F::ftInteger, 0, "Identificador do Registro"},
    {"ORCODIGO", F::ftInteger, 0, "Código da Regra Fiscal"},
    {"CFCODIGO", F::ftFloat, 0, "Código da Classif. Fiscal"},
    {"NUMERO_CF", F::ftString, 11, "NCM"},
    {"DESCRICAO_CF", F::ftString, 40, "Descrição"},
};
const CampoFiscal camposOpUF[] = {
    {"OUCODIGO", F::ftInteger, 0, "Código"},
    {"OUID", F::ftString, 1, "Identificador (O - Estados da Operação; P - Operações do Produto)"},
    {"OFCODIGO", F::ftString, 5, "Código Operação"},
    {"OUUFORIGEM", F::ftString, 2, "UF Origem"},
    {"OUUF", F::ftString, 2, "UF Destino"},
    {"PRCODIGO", F::ftString, 11, "Produto"},
    {"OUMOVIMENTO", F::ftString, 1, "Movimento (E-Entrada; S-Saída)"},
    {"CLCODIGO", F::ftString, 5, "Cliente"},
    {"FOCODIGO", F::ftString, 5, "Fornecedor"},
    {"ORCODIGO", F::ftInteger, 0, "Código da Regra"},
    {"OULOCAL", F::ftString, 2, "Filial"},
    {"ORDESCRICAO", F::ftString, 100, "Descrição da Regra"},
};
const CampoFiscal camposOFPR[] = {
    {"CODIGO", F::ftInteger, 0, "Código"},
    {"FILIAL", F::ftString, 2, "Filial"},
    {"PRCODIGO", F::ftString, 11, "Produto"},
    {"OFCODIGO", F::ftString, 5, "Código da Operação"},
    {"DESC_OP_NF", F::ftString, 60, "Descrição"},
};

// The codes and the texts their fields show.
const CodigoTexto textosORID[] = {{"R", "Regra"}, {"E", "Exceção"}, {"C", "Classificação"}};
const CodigoTexto textosOUMOVIMENTO[] = {{"E", "Entrada"}, {"S", "Saída"}};

template <size_t N>
void Declara(db::Query& q, const CampoFiscal (&campos)[N])
{
    for (const CampoFiscal& c : campos)
        q.AddField(c.nome, c.tipo, c.tamanho).DisplayLabel = QString::fromUtf8(c.rotulo);
}

template <size_t N>
QStringList Gravados(const CampoFiscal (&campos)[N], int quantos)
{
    QStringList r;
    for (int i = 0; i < quantos; ++i)
        r << campos[i].nome;
    return r;
}

template <size_t N>
void MostraTextos(db::Field& f, const CodigoTexto (&textos)[N])
{
    f.OnGetText = [&textos](db::Field& c, QString& texto, bool) {
        texto = c.AsString();
        for (const CodigoTexto& t : textos)
            if (texto == QLatin1String(t.codigo))
                texto = QString::fromUtf8(t.texto);
    };
}

const char* const aviso = "Código já utilizado por outro usuário. Grave novamente.";

QString Empresa(const char* campo) { return dmGlobal->ParamEmpresa(campo); }

void Audita(const QString& acao, const QString& tabela)
{
    dmGlobal->GravaLog(IbUserName, acao, {}, tabela, QDate::currentDate(), QTime::currentTime());
}

// The highest value + 1 as the main transaction sees it: rule items stay uncommitted until their rule is saved.
int ProximoNaTransacao(const QString& coluna, const QString& tabela)
{
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProximo");
    q.SetSQLText("select coalesce(max(" + coluna + "), 0) + 1 from " + tabela);
    q.Open();
    return q.Fields(0).AsInteger();
}

QString Ponto(double v) { return QString::number(v, 'g', 15); }

} // namespace

const std::vector<CodigoTexto>& TextosORID()
{
    static const std::vector<CodigoTexto> v(std::begin(textosORID), std::end(textosORID));
    return v;
}

void TdmOut::LigaRegraFiscal()
{
    // ---- rule headers
    quOpReg.SetSQLText("select * from AFVC10OR where 1=1");
    Declara(quOpReg, camposOpReg);
    LigaGravacaoColunas(quOpReg, usOpReg, "AFVC10OR", Gravados(camposOpReg, 6), {"ORCODIGO"});
    DeclararQuery(quOpReg, {.aposGravar = [](db::DataSet& ds) {
                                Audita("Alterou regra fiscal " + ds.FieldByName("ORCODIGO").AsString(), "AFVC10OR");
                            },
                            .aposExcluir = [this](db::DataSet&) {
                                // the table the audit row has always named
                                Audita("Deletou regra fiscal " + regraExcluida_, "AFVC10ORIT");
                            }});
    quOpReg.OnNewRecord = [](db::DataSet& ds) {
        DrvDevVerificarEvento(ds, "ONNEWRECORD");
        ds.FieldByName("ORID").SetAsString(Empresa("NFBLOQUEARUFOPERACAO") == "V" ? "C" : "R");
        ds.FieldByName("ORUFORIGEM").SetAsString(Empresa("ESTADO"));
        if (Empresa("NFTRANSACAO") == "F")
            ds.FieldByName("ORFILIALORIGEM").SetAsString(Empresa("CODIGO"));
    };
    quOpReg.BeforePost = [this](db::DataSet& ds) { quOpRegBeforePost(ds); };
    NumeraAoGravar(quOpReg, [this](db::DataSet& ds) {
        ds.FieldByName("ORCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(ORCODIGO)", "AFVC10OR", "") + 1);
    }, 1, aviso);
    quOpReg.BeforeDelete = [this](db::DataSet& ds) {
        regraExcluida_ = ds.FieldByName("ORCODIGO").AsString();
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
        dm_.DeletaRegistros("AFVC10ORIT", "where ORCODIGO = " + QString::number(ds.FieldByName("ORCODIGO").AsInteger()));
    };
    quOpReg.AfterScroll = [this](db::DataSet& ds) {
        CarregaOperacaoRegraItem(ds.IsEmpty() ? 0 : ds.FieldByName("ORCODIGO").AsInteger());
    };
    MostraTextos(quOpReg.FieldByName("ORID"), textosORID);

    // ---- rule items (they do not commit: the next save of the rule does)
    quOpRegIt.SetSQLText("select it.*, op.DESC_OP_NF from AFVC10ORIT it left join AFVC0901 op on op.COD_OP = "
                         "it.OFCODIGO where it.ORCODIGO = :ORCODIGO order by it.ORITUFDESTINO");
    Declara(quOpRegIt, camposOpRegIt);
    QStringList colunasIt = Gravados(camposOpRegIt, 10);
    for (int n = 1; n <= 50; ++n) {
        const QString c = QString("OFCODIGOCT%1").arg(n, 2, 10, QChar('0'));
        quOpRegIt.AddField(c, F::ftString, 5).DisplayLabel = QString("Código Operação CT %1").arg(n);
        colunasIt << c;
    }
    LigaGravacaoColunas(quOpRegIt, usOpRegIt, "AFVC10ORIT", colunasIt, {"ORITSEQUENCIA"});
    DeclararQuery(quOpRegIt, {.aposGravar = [this](db::DataSet&) {
                                  Audita("Alterou item de regra fiscal " + CodigoRegra(), "AFVC10ORIT");
                              },
                              .aposExcluir = [this](db::DataSet&) {
                                  Audita("Deletou item de regra fiscal " + CodigoRegra(), "AFVC10ORIT");
                              }});
    quOpRegIt.BeforeInsert = [this](db::DataSet&) { dm_.SalvarAlteracoes(quOpReg); };
    quOpRegIt.OnNewRecord = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "ONNEWRECORD"); };
    quOpRegIt.BeforePost = [this](db::DataSet& ds) { quOpRegItBeforePost(ds); };
    NumeraAoGravar(quOpRegIt, [this](db::DataSet& ds) {
        ds.FieldByName("ORITSEQUENCIA")
            .SetAsInteger(ProximoNaTransacao("ORITSEQUENCIA", "AFVC10ORIT"));
    }, 1, aviso);
    quOpRegIt.FieldByName("OFCODIGO").OnChange = [this](db::Field& f) {
        if (!f.AsString().trimmed().isEmpty())
            f.Owner().FieldByName("DESC_OP_NF").SetAsString(
                dm_.CarregaDado("DESC_OP_NF", "AFVC0901", "where COD_OP = " + StrToSQL(f.AsString())));
    };

    // ---- tax conditions (never deleted: condition n stays column OFCODIGOCTnn)
    quOpRegCT.SetSQLText("select ct.*, px.PXDESCRICAO from AFVC10ORCT ct left join ACEC11PX px on px.PXCODIGO = "
                         "ct.PXCODIGO order by ct.ORCTCODIGO");
    Declara(quOpRegCT, camposOpRegCT);
    LigaGravacaoColunas(quOpRegCT, usOpRegCT, "AFVC10ORCT", Gravados(camposOpRegCT, 3), {"ORCTCODIGO"});
    DeclararQuery(quOpRegCT, {.ganchoAoFechar = false,
                              .aposGravar = [](db::DataSet&) { Audita("Alterou Condição Tributária", "AFVC10ORCT"); },
                              .aposExcluir = [](db::DataSet&) { Audita("Deletou Condição Tributária", "AFVC10ORCT"); }});
    quOpRegCT.OnNewRecord = [](db::DataSet& ds) { DrvDevVerificarEvento(ds, "ONNEWRECORD"); };
    quOpRegCT.BeforePost = [this](db::DataSet& ds) {
        if (ds.State() == db::DataSetState::dsInsert) {
            if (dm_.CarregaNumeroInteiro("count(*)", "AFVC10ORCT", "") >= 50)
                MostraAviso(
                    "Já existem 50 condições tributárias cadastradas! Não é possível cadastrar novas condições.", true);
            ds.FieldByName("ORCTCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(ORCTCODIGO)", "AFVC10ORCT", "") + 1);
        }
        const int faixa = ds.FieldByName("PXCODIGO").AsInteger();
        ds.FieldByName("PXDESCRICAO").SetAsString(
            faixa >= 1 ? dm_.CarregaDado("PXDESCRICAO", "ACEC11PX", "where PXCODIGO = " + QString::number(faixa))
                       : QString());
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    quOpRegCT.BeforeDelete = [](db::DataSet&) { MostraAviso("Não é possível excluir condição tributária!", true); };

    // ---- rules by fiscal classification
    quOpRegCF.SetSQLText("select rc.*, cf.NUMERO_CF, cf.DESCRICAO_CF from AFVC10ORCF rc left join "
                         "AFVC1201 cf on cf.CODIGO = rc.CFCODIGO where 1=1 order by cf.NUMERO_CF");
    Declara(quOpRegCF, camposOpRegCF);
    LigaGravacaoColunas(quOpRegCF, usOpRegCF, "AFVC10ORCF", Gravados(camposOpRegCF, 3), {"ORCFCODIGO"});
    DeclararQuery(quOpRegCF, {.aposGravar =
                                  [](db::DataSet& ds) {
                                      Audita("Alterou NCM " + QString::number(qint64(ds.FieldByName("CFCODIGO").AsFloat())) +
                                                 " da regra fiscal " + ds.FieldByName("ORCODIGO").AsString(),
                                             "AFVC10ORCF");
                                  },
                              .aposExcluir = [this](db::DataSet&) { Audita(ncmExcluido_, "AFVC10ORCF"); }});
    quOpRegCF.BeforePost = [this](db::DataSet& ds) {
        if (ds.State() == db::DataSetState::dsInsert) {
            ds.FieldByName("ORCFCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(ORCFCODIGO)", "AFVC10ORCF", "") + 1);
            ds.FieldByName("ORCODIGO").SetAsInteger(CodigoRegra().toInt());
        }
        if (dm_.CarregaNumeroInteiro("count(*)", "AFVC10OR",
                                     "where ORCODIGO = " + QString::number(ds.FieldByName("ORCODIGO").AsInteger())) == 0)
            MostraAviso("Regra Fiscal não Encontrada.", true);
        if (dm_.CarregaNumeroInteiro("count(*)", "AFVC1201",
                                     "where CODIGO = " + QString::number(qint64(ds.FieldByName("CFCODIGO").AsFloat()))) == 0)
            MostraAviso("Classificação Fiscal não Encontrada.", true);
        DrvDevVerificarEvento(ds, "BEFOREPOST");
    };
    quOpRegCF.BeforeDelete = [this](db::DataSet& ds) {
        ncmExcluido_ = "Deletou NCM " + QString::number(qint64(ds.FieldByName("CFCODIGO").AsFloat())) +
                       " da regra fiscal " + ds.FieldByName("ORCODIGO").AsString();
        DrvDevVerificarEvento(ds, "BEFOREDELETE");
    };

    // ---- operations by state (Tag 0) and by product (Tag 1)
    quOpUF.SetSQLText("select ou.*, r.ORDESCRICAO from AFVC09OU ou left join AFVC10OR r on r.ORCODIGO = ou.ORCODIGO "
                      "where 1=1");
    Declara(quOpUF, camposOpUF);
    LigaGravacaoColunas(quOpUF, usOpUF, "AFVC09OU", Gravados(camposOpUF, 11), {"OUCODIGO"});
    DeclararQuery(quOpUF);
    quOpUF.OnNewRecord = [this](db::DataSet& ds) {
        ds.FieldByName("OUCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("gen_id(GEN_OUCODIGO, 1)", "RDB$DATABASE", ""));
        if (ds.Tag == 1) {
            ds.FieldByName("OUID").SetAsString("P");
            db::DataSet* p = dm_.DataSetPorNome("quProdutos");
            ds.FieldByName("PRCODIGO").SetAsString(p && p->Active() ? p->FieldByName("CODIGO").AsString() : QString());
        } else {
            ds.FieldByName("OUID").SetAsString("O");
            db::DataSet* o = dm_.DataSetPorNome("quOperacao");
            ds.FieldByName("OFCODIGO").SetAsString(o && o->Active() ? o->FieldByName("COD_OP").AsString() : QString());
        }
    };
    quOpUF.FieldByName("OFCODIGO").OnChange = [this](db::Field& f) {
        db::Field& m = f.Owner().FieldByName("OUMOVIMENTO");
        m.Clear();
        if (f.AsString().trimmed().isEmpty())
            return;
        const QString tipo = dm_.CarregaDado("TIPO_OP", "AFVC0901", "where COD_OP = " + StrToSQL(f.AsString()));
        m.SetAsString(QStringList({"0", "5", "A", "D"}).contains(tipo) ? "E" : "S");
    };
    quOpUF.FieldByName("ORCODIGO").OnChange = [this](db::Field& f) {
        if (!f.IsNull())
            f.Owner().FieldByName("ORDESCRICAO").SetAsString(
                dm_.CarregaDado("ORDESCRICAO", "AFVC10OR", "where ORCODIGO = " + QString::number(f.AsInteger())));
    };
    quOpUF.FieldByName("OUUF").OnSetText = [](db::Field& f, const QString& texto) { f.SetAsString(texto.toUpper()); };
    MostraTextos(quOpUF.FieldByName("OUMOVIMENTO"), textosOUMOVIMENTO);
    quOpUF.BeforePost = [this](db::DataSet& ds) { quOpUFBeforePost(ds); };

    // ---- operation of a product per branch (shares quOpUF's commits)
    QuOFPR.SetSQLText("select pr.*, op.DESC_OP_NF from AFVC09PR pr left join AFVC0901 op on op.COD_OP = " + chaves::SQLOperacao("pr.OFCODIGO") + " "
                      "where pr.PRCODIGO = :PRCODIGO order by pr.FILIAL");
    Declara(QuOFPR, camposOFPR);
    LigaGravacaoColunas(QuOFPR, usOFPR, "AFVC09PR", Gravados(camposOFPR, 4), {"CODIGO"});
    DeclararQuery(QuOFPR, {.ganchoAoFechar = false, .ganchoAoExcluir = false});
    QuOFPR.OnNewRecord = [](db::DataSet& ds) {
        ds.FieldByName("FILIAL").SetAsString(Empresa("CODIGO"));
        ds.FieldByName("PRCODIGO").SetAsString(static_cast<db::Query&>(ds).ParamByName("PRCODIGO").AsString());
    };
    QuOFPR.FieldByName("OFCODIGO").OnChange = [this](db::Field& f) {
        f.Owner().FieldByName("DESC_OP_NF").SetAsString(
            dm_.CarregaDado("DESC_OP_NF", "AFVC0901", "where COD_OP = " + StrToSQL(f.AsString())));
    };
    QuOFPR.BeforePost = [this](db::DataSet& ds) {
        if (ds.FieldByName("FILIAL").AsString().trimmed().isEmpty())
            MostraAviso("Você deve informar a filial", true);
        if (ds.FieldByName("PRCODIGO").AsString().trimmed().isEmpty())
            MostraAviso("Você deve o produto", true);
        if (ds.FieldByName("OFCODIGO").AsString().trimmed().isEmpty())
            MostraAviso("Você deve a Operação", true);
        if (ds.State() == db::DataSetState::dsInsert)
            ds.FieldByName("CODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(CODIGO)", "AFVC09PR", "") + 1);
        if (dm_.CarregaNumeroInteiro("count(*)", "AFVC09PR",
                                     "where PRCODIGO = " + StrToSQL(ds.FieldByName("PRCODIGO").AsString()) +
                                         " and FILIAL = " + StrToSQL(ds.FieldByName("FILIAL").AsString()) +
                                         " and CODIGO <> " + QString::number(ds.FieldByName("CODIGO").AsInteger())) > 0)
            MostraAviso("Filial já cadastrada para este produto.", true);
    };
}

QString TdmOut::CodigoRegra() const
{
    return quOpReg.Active() && !quOpReg.IsEmpty() ? quOpReg.FieldByName("ORCODIGO").AsString() : QString("0");
}

void TdmOut::quOpRegBeforePost(db::DataSet& ds)
{
    if (ds.State() == db::DataSetState::dsInsert)
        ds.FieldByName("ORCODIGO").SetAsInteger(dm_.CarregaNumeroInteiro("max(ORCODIGO)", "AFVC10OR", "") + 1);
    if (ds.FieldByName("ORID").AsString().isEmpty())
        MostraAviso("Identificador Inválido", true);
    if (ds.FieldByName("ORUFORIGEM").AsString().isEmpty())
        MostraAviso("UF Origem Inválida", true);
    const QString id = ds.FieldByName("ORID").AsString();
    const qint64 classificacao = qint64(ds.FieldByName("FLCODIGO").AsFloat());
    if (id == "C" && classificacao < 1)
        MostraAviso("Classificação fiscal Inválida", true);
    if (Empresa("NFTRANSACAO") == "F" && ds.FieldByName("ORFILIALORIGEM").AsString().trimmed().isEmpty())
        MostraAviso("Filial de Origem Inválida", true);
    // A classification has one rule per origin: with no origin branch (NFTRANSACAO other than "F") an empty and
    // a null branch count as the same, else the tax lookup would find two rules for every item.
    if (classificacao >= 1 &&
        dm_.CarregaNumeroInteiro(
            "count(*)", "AFVC10OR",
            "where ORCODIGO <> " + QString::number(ds.FieldByName("ORCODIGO").AsInteger()) +
                " and cast(FLCODIGO as bigint) = " + QString::number(classificacao) +
                " and ORUFORIGEM = " + StrToSQL(ds.FieldByName("ORUFORIGEM").AsString()) +
                " and coalesce(ORFILIALORIGEM, '') = " + StrToSQL(ds.FieldByName("ORFILIALORIGEM").AsString().trimmed())) > 0)
        MostraAviso("Classificação Fiscal já cadastrada para outra regra.", true);
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmOut::quOpRegItBeforePost(db::DataSet& ds)
{
    if (ds.State() == db::DataSetState::dsInsert) {
        ds.FieldByName("ORCODIGO").SetAsInteger(CodigoRegra().toInt());
        ds.FieldByName("ORITSEQUENCIA")
            .SetAsInteger(ProximoNaTransacao("ORITSEQUENCIA", "AFVC10ORIT"));
    }
    if (ds.FieldByName("ORITUFDESTINO").AsString().isEmpty())
        MostraAviso("UF Destino Inválida", true);
    const QString operacao = ds.FieldByName("OFCODIGO").AsString();
    if (Empresa("NFBLOQUEARUFOPERACAO") == "R" && !operacao.isEmpty() &&
        !QStringList({"R", "A"}).contains(
            dm_.CarregaDado("OFREGRAFILTRO", "AFVC0901", "where COD_OP = " + StrToSQL(operacao))))
        MostraAviso("Operação não permitida pelo filtro de regra! Verifique cadastro da operação.", true);
    const bool taxas = ds.FieldByName("ORITICMS").AsFloat() > 0 || ds.FieldByName("ORITICMSSUBST").AsFloat() > 0 ||
                       ds.FieldByName("ORITICMSSUBSTBASE").AsFloat() > 0;
    if (quOpReg.Active() && quOpReg.FieldByName("ORID").AsString() == "C" &&
        quOpReg.FieldByName("FLCODIGO").AsFloat() > 0 && taxas)
        RegraItemCadastraOperacao(ds);
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

void TdmOut::RegraItemCadastraOperacao(db::DataSet& ds)
{
    TraceScope t("[TdmOut.RegraItemCadastraOperacao]");
    const QString padrao = Empresa("OFCODIGOPADRAO");
    if (padrao.isEmpty())
        MostraAviso("Operação padrão não informada nos dados da empresa.", true);
    const double icms = ds.FieldByName("ORITICMS").AsFloat(), subst = ds.FieldByName("ORITICMSSUBST").AsFloat(),
                 base = ds.FieldByName("ORITICMSSUBSTBASE").AsFloat();
    const QString condicao = "where ICMS = " + Ponto(icms) + " and OFICMSSUBST = " + Ponto(subst) +
                             " and OFICMSSUBSTBASE = " + Ponto(base) + " and OFCODIGOALTERNATIVO = " + StrToSQL(padrao);
    QString achada = dm_.CarregaDado("COD_OP", "AFVC0901", condicao);
    if (achada.isEmpty()) {
        // the next code after the highest code made only of digits ("5102A" does not count)
        qint64 maior = 0;
        db::Query& q = dm_.quTmp;
        q.Close();
        q.SetSQLText("select COD_OP from AFVC0901");
        for (q.Open(); !q.Eof(); q.Next()) {
            const QString c = q.Fields(0).AsString().trimmed();
            static const QRegularExpression digitos("^[0-9]+$");
            if (digitos.match(c).hasMatch())
                maior = std::max(maior, c.toLongLong());
        }
        q.Close();
        const QString novo = QString::number(maior + 1).rightJustified(5, '0');
        const QString colunas = dm_.RetornarCampos("AFVC0901", ", ",
                                                   " COD_OP, ICMS, OFICMSSUBST, OFICMSSUBSTBASE, OFCODIGOALTERNATIVO,");
        db::Query& e = dm_.quExec;
        e.Close();
        e.SetSQLText("insert into AFVC0901 (COD_OP, ICMS, OFICMSSUBST, OFICMSSUBSTBASE, OFCODIGOALTERNATIVO, " + colunas +
                     ")\nselect :NOVO, :ICMS, :SUBST, :BASE, :PADRAO, " + colunas +
                     " from AFVC0901 where COD_OP = :PADRAO2");
        e.ParamByName("NOVO").SetAsString(novo);
        e.ParamByName("ICMS").SetAsFloat(icms);
        e.ParamByName("SUBST").SetAsFloat(subst);
        e.ParamByName("BASE").SetAsFloat(base);
        e.ParamByName("PADRAO").SetAsString(padrao);
        e.ParamByName("PADRAO2").SetAsString(padrao);
        e.ExecSQL();
        dm_.ConfirmaRetendo();
        achada = dm_.CarregaDado("COD_OP", "AFVC0901", condicao);
    }
    if (!achada.isEmpty())
        achada = achada.trimmed().rightJustified(5, '0');   // the codes items and documents keep
    if (achada.isEmpty())
        MostraAviso("Não foi possível cadastrar operação com essas alíquotas!");
    else if (achada != ds.FieldByName("OFCODIGO").AsString())
        ds.FieldByName("OFCODIGO").SetAsString(achada);
}

void TdmOut::quOpUFBeforePost(db::DataSet& ds)
{
    if (ds.State() != db::DataSetState::dsInsert)
        return;
    const auto f = [&](const char* c) { return StrToSQL(ds.FieldByName(c).AsString()); };
    if (ds.Tag == 1) {
        if (dm_.CarregaNumeroInteiro("count(*)", "AFVC09OU",
                                     "where OUID = 'P' and PRCODIGO = " + f("PRCODIGO") + " and OFCODIGO = " +
                                         f("OFCODIGO") + " and coalesce(OUUF, '') = " + f("OUUF") +
                                         " and coalesce(CLCODIGO, '') = " + f("CLCODIGO") +
                                         " and coalesce(FOCODIGO, '') = " + f("FOCODIGO")) > 0)
            MostraAviso("Operação já cadastrada!", true);
    } else if (dm_.CarregaNumeroInteiro("count(*)", "AFVC09OU",
                                        "where coalesce(OUID, 'O') = 'O' and OFCODIGO = " + f("OFCODIGO") +
                                            " and OUUF = " + f("OUUF")) > 0) {
        MostraAviso("Estado já cadastrado para a operação!", true);
    }
}

// ---------------------------------------------------------------- loaders

void TdmOut::CarregaOperacaoUF(int, const QString& identificador, const QString& operacao, const QString& produto)
{
    TraceScope t("[TdmOut.CarregaOperacaoUF]");
    QString sql = "select ou.*, r.ORDESCRICAO from AFVC09OU ou left join AFVC10OR r on r.ORCODIGO = ou.ORCODIGO\n";
    sql += identificador == "O" ? "where coalesce(ou.OUID, 'O') = 'O'" : "where ou.OUID = " + StrToSQL(identificador);
    if (!operacao.isEmpty())
        sql += "\nand ou.OFCODIGO = " + StrToSQL(operacao);
    if (!produto.isEmpty())
        sql += "\nand ou.PRCODIGO = " + StrToSQL(produto);
    quOpUF.Close();
    quOpUF.SetSQLText(sql + "\norder by ou.OUUF");
    quOpUF.Open();
}

void TdmOut::CarregaOperacaoRegra(int regra)
{
    quOpReg.Close();
    quOpReg.SetSQLText("select * from afvc10or where 1=1 and ORCODIGO = " + QString::number(regra));
    quOpReg.Open();
    if (!quOpReg.IsEmpty() && RecolorirRegra)
        RecolorirRegra();
}

void TdmOut::CarregaOperacaoRegraItem(int regra)
{
    quOpRegIt.Close();
    quOpRegIt.ParamByName("ORCODIGO").SetAsInteger(regra);
    quOpRegIt.Open();
}

void TdmOut::CarregaRegraXncm(int regra, const QString& condicaoExtra)
{
    quOpRegCF.Close();
    quOpRegCF.SetSQLText("select rc.*, cf.NUMERO_CF, cf.DESCRICAO_CF from AFVC10ORCF rc left join AFVC1201 "
                         "cf on cf.CODIGO = rc.CFCODIGO where 1=1" +
                         (regra > 0 ? " and rc.ORCODIGO = " + QString::number(regra) : QString()) +
                         (condicaoExtra.isEmpty() ? QString() : "\n" + condicaoExtra) + "\norder by cf.NUMERO_CF");
    quOpRegCF.Open();
}

void TdmOut::CarregaOperacaoXProduto(const QString& produto)
{
    QuOFPR.Close();
    QuOFPR.ParamByName("PRCODIGO").SetAsString(produto);
    QuOFPR.Open();
}
